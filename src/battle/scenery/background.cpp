/*
 * Builds the scenery of a battle from a theme's JSON file. SetTheme picks the number, and Load
 * throws away the old pieces and adds a scroller for each layer, on which AddPieces hangs pictures
 * and particles.
 */
#include "battle/scenery/background.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "battle/scenery/birds.h"
#include "battle/scenery/layers.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/render/particles.h"

namespace sf {
namespace {

// What stands on the field draws at orders around 200 to 1000.
constexpr int kBackOrder = -1000;
constexpr int kFrontOrder = 1500;

void AddPieces(Node& layer, const Json& pieces) {
  // One node holds all the pictures of a layer, while each particle effect gets its own.
  auto* pictures = layer.Add<SceneryPictures>();
  for (const Json& piece : pieces) {
    const Vec2 place{piece.at("x").get<float>(), piece.at("y").get<float>()};
    if (piece.contains("particles")) {
      layer.Add<Particles>(piece.at("particles").get<std::string>())->position = place;
    } else {
      pictures->Place(piece.at("image").get<std::string>(), place,
                      {piece.value("scaleX", 1.0f), piece.value("scaleY", 1.0f)});
    }
  }
}

}  // namespace

void Background::SetTheme(int theme) {
  // With no Background in the scene this does nothing; a theme of -1 or 7 falls back to 0.
  if (Background* background = Instance()) background->Load(theme >= 0 && theme < kThemeCount ? theme : 0);
}

void Background::Load(int theme) {
  const Json description = ReadJsonFile(ResourcePath(fmt::format("assets/themes/{}.json", theme)));
  DestroyChildren();
  Node* root = Add(description.at("name").get<std::string>());
  for (const Json& entry : description.at("layers")) {
    Node* layer = root->Add<BackgroundScroller>(entry.at("scroll").get<float>());
    layer->order = entry.value("front", false) ? kFrontOrder : kBackOrder;
    if (entry.contains("drift")) {
      // From here on, layer is the Parallax inside the scroller, so the pieces hang on it and move
      // with both.
      layer = layer->Add<Parallax>(entry.at("drift").get<float>(), entry.at("length").get<float>(), cameraLimit_);
    }
    AddPieces(*layer, entry.at("pieces"));
  }
  if (description.value("birds", false)) root->Add<BirdSpawner>()->order = kBackOrder;
}

}  // namespace sf
