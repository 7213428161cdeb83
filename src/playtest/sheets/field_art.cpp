// Sheets of the battlefield's art: each theme, the statues and the effects.

#include "battle/scenery/background.h"
#include "battle/scenery/campaign_tower.h"
#include "battle/scenery/corpse.h"
#include "engine/anim/skeleton.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

// Passed to the Background as its limit, while the edge pictures below set the camera's position
// directly.
constexpr float kCameraLimit = 31;
constexpr float kWidestZoom = 8.45f;
constexpr float kStatueScale = 0.8f;
constexpr float kPropScale = 0.48f;

/// Empties the scene, and hands out the captioned cells of a grid that the camera frames.
class Grid {
 public:
  // Emptying the scene also removes the cells of an earlier grid, so that one must be photographed
  // before the next is made.
  Grid(int columns, int rows, Vec2 cell) : columns_(columns), cell_(cell) {
    Scene().DestroyChildren();
    auto* camera = Scene().Add<Camera>();
    camera->background = Color{0.5f, 0.62f, 0.45f, 1};
    camera->halfHeight = cell.y * rows / 2;
    // Puts the top of the view 0.85 of a cell above the first row, which leaves 0.15 below the
    // last for its captions. For 10 by 4 cells of 4.5 by 6.6, halfHeight is 13.2 and the camera
    // stands at (20.25, -7.59).
    camera->position = {cell.x * (columns - 1) / 2, cell.y * 0.85f - camera->halfHeight};
  }

  Node& Cell(std::string caption) {
    Node* cell = Scene().Add();
    // Cells run from left to right, then down: in ten columns of 4.5 by 6.6, the cell with count
    // 12 lies at (9, -6.6). The number of rows isn't kept, so a cell too many falls below the
    // picture.
    cell->position = cell_ * Vec2(count_ % columns_, -(count_ / columns_));
    ++count_;
    const TextStyle style{.size = cell_.x * 7, .outline = 0.1f};
    cell->Add<WorldText>(style, std::move(caption))->position.y = -0.1f * cell_.y;
    return *cell;
  }

 private:
  int columns_;
  Vec2 cell_;
  int count_ = 0;
};

// The parent holds the statue; the pointer is there for the caller to place it, freeze it or hang
// something on it.
Skeleton* AddStatue(Node& parent, std::string skin) {
  auto* statue = parent.Add<Skeleton>("statue");
  statue->SetSkin(std::move(skin));
  statue->scale = Vec2(kStatueScale);
  statue->tint = Color{1, 0.35f, 0.28f, 1};
  return statue;
}

// `share` is a part of the animation's length: 0.4 of 2 s shows the moment at 0.8 s. With
// timeScale at 0 the figure stays there while the tour goes on.
void Freeze(Skeleton& skeleton, std::string_view animation, float share) {
  skeleton.Play(animation);
  skeleton.SetTrackTime(share * skeleton.Duration(animation));
  skeleton.timeScale = 0;
}

void AddProp(const char* image, Vec2 position) {
  auto* prop = Scene().Add<Sprite>(image);
  prop->position = position;
  prop->scale = Vec2(kPropScale);
}

const Sheet kThemes("Background", [](Tour& tour) {
  auto* camera = Scene().Add<Camera>();
  // Remembered because the edge pictures widen the zoom, and the next theme has to start from the
  // usual one.
  const float usualZoom = camera->halfHeight;
  Scene().Add<Background>(kCameraLimit);
  Scene().Add<CampaignTower>();
  AddStatue(Scene(), "tuong_main0")->position = {16.25f, -1.74f};
  AddProp("field/gold_pile", {12, -2.8f});
  AddProp("field/barricade", {-17, -2.3f});
  // The scenery is built once, and the rounds change just the theme and the camera.
  for (int theme = 0; theme < Background::kThemeCount; ++theme) {
    Background::SetTheme(theme);
    camera->position.x = 11;
    camera->halfHeight = usualZoom;
    tour.Wait(20);
    tour.Shot(std::to_string(theme));
    camera->halfHeight = kWidestZoom;
    // Sets the left edge of the view at -43.2, whatever the shape of the screen. At 16:9 half the
    // width is 8.45 * 16 / 9 = 15.02, which puts the camera at -28.18.
    camera->position.x = -43.2f + kWidestZoom * Service<Screen>().size.x / Service<Screen>().size.y;
    tour.Step();
    tour.Shot(fmt::format("{}-edge", theme));
  }
});

const Sheet kStatues("Statue", [](Tour& tour) {
  Grid skins(10, 4, {4.5f, 6.6f});
  for (const std::string& skin : Skeleton("statue").SkinNames()) AddStatue(skins.Cell(skin), skin);
  tour.Shot();

  Grid collapse(4, 2, {6, 7.2f});
  // Seven frames from 0.25 to 0.25 + 6 / 8 = 1, the end of the collapse. The eighth cell is left
  // for the shield.
  for (int frame = 0; frame < 7; ++frame) {
    Freeze(*AddStatue(collapse.Cell("collapse"), "Spearman2"), "collapse", 0.25f + frame / 8.0f);
  }
  AddStatue(collapse.Cell("shield"), "Mage1")->Add<Sprite>("field/statue_shield");
  tour.Shot("collapse");
});

const Sheet kCorpses("Corpse", [](Tour& tour) {
  Grid corpses(Corpse::kSpriteCount, 1, {2, 3.4f});
  for (int type = 0; type < Corpse::kSpriteCount; ++type) corpses.Cell("corpse").Add<Corpse>()->Enable(type, 7);
  tour.Wait(1);
});

const Sheet kEffects("Effects", [](Tour& tour) {
  Grid skeletons(9, 5, {3.6f, 3.8f});
  for (const std::string& name : ListResources("assets/skeletons/fx", ".json")) {
    for (const std::string& animation : Skeleton("fx/" + name).AnimationNames()) {
      // An animation called plainly "animation" says nothing in a caption, so its file's name
      // stands in.
      Freeze(*skeletons.Cell(animation == "animation" ? name : animation).Add<Skeleton>("fx/" + name), animation, 0.4f);
    }
  }
  tour.Shot("skeletons");

  Grid particles(7, 4, {3.4f, 3.4f});
  for (const std::string& name : ListResources("assets/particles/fx", ".json")) {
    particles.Cell(name).Add<Particles>("fx/" + name);
  }
  // Particles can't be set to a moment as the skeletons are, so they run, and the pictures are
  // taken 0.12, 0.32 and 0.92 s after the waiting begins.
  tour.Wait(0.12f);
  tour.Shot("early");
  tour.Wait(0.2f);
  tour.Shot("middle");
  tour.Wait(0.6f);
  tour.Shot("late");
});

}  // namespace
}  // namespace sf::playtest
