/*
 * Builds the map's picture from a JSON file and keeps the stops for the level nodes. The
 * constructor places the fixed pieces and fires, deals the small details out at random, and then
 * reads the stops, which SelecLevelManager matches to levels by index. The entries are read with
 * at(), so a missing key throws instead of falling back to a default.
 */
#include "home/map/map_scenery.h"

#include <nlohmann/json.hpp>

#include "battle/scenery/layers.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"

namespace sf {
namespace {

Vec2 PlaceOf(const Json& entry) { return {entry.at("x").get<float>(), entry.at("y").get<float>()}; }

MapStop ReadStop(const Json& entry) {
  MapStop stop{PlaceOf(entry), entry.at("statue").get<bool>(), {}};
  for (const Json& step : entry.at("footsteps"))
    stop.footsteps.push_back({PlaceOf(step), step.at("turn").get<float>()});
  return stop;
}

/// Deals the pictures out to the places, mirrors some, and lets them rock on the water.
void AddMapDetails(Node& map, const Json& details) {
  auto images = details.at("images").get<std::vector<std::string>>();
  Random::Shuffle(images);
  for (size_t i = 0; i < images.size(); ++i) {
    Sprite* detail = map.Add<Sprite>(images[i]);
    // There must be at least as many places as images, or at() throws. Spare places at the end of
    // the list stay empty.
    detail->position = PlaceOf(details.at("places").at(i));
    if (Random::Chance(0.5f)) detail->scale.x = -1;
    detail->MoveBy({0, 0.07f}, 1.6f, Ease::InOutSine).Loops(kForever, LoopMode::Yoyo);
  }
}

}  // namespace

MapScenery::MapScenery() {
  const Json map = ReadJsonFile(ResourcePath("assets/campaign_map.json"));
  auto* pictures = Add<SceneryPictures>();
  for (const Json& piece : map.at("pieces")) {
    const float size = piece.at("scale").get<float>();
    // The sign of the scale mirrors a piece sideways only: -0.8 becomes {-0.8, 0.8}, so it never
    // stands on its head.
    pictures->Place(piece.at("image").get<std::string>(), PlaceOf(piece), {size, std::abs(size)});
  }
  for (const Json& fire : map.at("fires")) Add<Particles>("fx/fire")->position = PlaceOf(fire);
  AddMapDetails(*this, map.at("details"));
  for (const Json& stop : map.at("stops")) stops_.push_back(ReadStop(stop));
}

}  // namespace sf
