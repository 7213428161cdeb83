/*
 * Draws albums of the army's figures: the skin sets worn by the trainable units in both tints, and
 * the animations as strips of frames. Album holds the current page and row, so BeginRow has to
 * come before the first Add, and again after a TurnPage. A full page is photographed when the next
 * row asks for room. The last page has no such successor, which is why both sheets end with a
 * TurnPage of their own.
 */
#include <fmt/format.h>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/kit/palette.h"
#include "playtest/tour.h"
#include "units/skins/skin_mix.h"

namespace sf::playtest {
namespace {

/// Lays captioned rows of figures out in two columns, and takes a picture of each full page.
class Album {
 public:
  Album(Tour& tour, int rows, float figureScale) : tour_(tour), rows_(rows), figureScale_(figureScale) {
    Scene().Add<Camera>()->background = Color::Hex(0xb9c67c);
  }

  void BeginRow(std::string caption) {
    // With 6 rows a page takes 12 captions, and the 13th turns it. Turning this late keeps a page
    // that is exactly full from being followed by an empty one.
    if (page_->OwnedChildren().size() == 2 * static_cast<size_t>(rows_)) TurnPage();
    // Signed, because `index % 2 - 1` below is -1 in the left column.
    const int index = static_cast<int>(page_->OwnedChildren().size());
    const float height = kPage.y / rows_;
    row_ = page_->Add();
    // The row's origin is the left edge of its column, a little above its lower border. Index 3 of
    // a page with 6 rows gets x = 0 and y = 5.4 - 2 * 1.8 + 0.3 = 2.1.
    row_->position = {(index % 2 - 1) * kPage.x / 2, kPage.y / 2 - (index / 2 + 1) * height + 0.3f};
    WorldText* label = row_->Add<WorldText>(TextStyle{.size = 20}, std::move(caption));
    label->position = {kPage.x / 4, -0.18f};
    label->color = kInk;
  }

  /// A still figure in place `index` of `count` in the row.
  Skeleton& Add(std::string_view data, const std::vector<std::string>& skins, int index, int count) {
    Skeleton& figure = *row_->Add<Skeleton>(data);
    figure.SetSkins(skins);
    // Spreads the figures over the half page: of 8, the first stands at 0.68 and the last at 8.58
    // of 9.6.
    figure.position.x = (index + 0.6f) * kPage.x / 2 / (count + 0.5f);
    figure.scale = Vec2(figureScale_);
    figure.timeScale = 0;
    figure.tint = kPlayerTint;
    return figure;
  }

  void TurnPage() {
    tour_.Step();
    tour_.Shot(std::to_string(++pages_));
    // The count of children is also BeginRow's index, so emptying the page starts the layout again
    // at the top left.
    page_->DestroyChildren();
  }

 private:
  static constexpr Vec2 kPage{19.2f, 10.8f};

  Tour& tour_;
  int rows_;
  float figureScale_;
  Node* page_ = Scene().Add();
  Node* row_ = nullptr;
  int pages_ = 0;
};

/// Frames spread over an animation. Those that are nearest to a blow show its very moment, in the enemy's colour.
void AddFilmStrip(Album& album, const std::string& data, const std::vector<std::string>& skins, const std::string& name,
                  const SkeletonData::Animation& animation) {
  constexpr int kFrames = 8;
  const float interval = animation.duration / kFrames;
  album.BeginRow(fmt::format("{}, {:.2f} s", name, animation.duration));
  for (int i = 0; i < kFrames; ++i) {
    const auto blow = std::ranges::find_if(animation.events, [&](const SkeletonData::Event& event) {
      // In an animation of 0.8 s the frames are 0.1 s apart, and a blow at 0.33 s belongs to frame
      // 3, which then shows 0.33 s instead of 0.3 s. Of two blows at one frame, the first in the
      // list counts.
      return event.name.ends_with("ATK") && std::lround(event.time / interval) == i;
    });
    const bool lands = blow != animation.events.end();
    Skeleton& figure = album.Add(data, skins, i, kFrames);
    figure.Play(name);
    figure.SetTrackTime(lands ? blow->time : i * interval);
    if (lands) figure.tint = kEnemyTint;
  }
}

// Picks the skins by the start of the animation's name, with regard to case. A name that matches
// nothing is played by the swordsman.
std::vector<std::string> PerformerOf(std::string_view animation) {
  using enum UnitType;
  constexpr std::pair<std::string_view, UnitType> kPerformers[] = {
      {"Miner", MINER},   {"Archer", ARCHER},      {"Spearman", SPEAR},     {"Mage", MAGE},       {"Giant", GIANT},
      {"Minion", MINION}, {"Boss", BOSS_SWORDMAN}, {"ATK1", BOSS_SWORDMAN}, {"idle", BOSS_ARCHER}};
  if (animation.starts_with("Zombie")) return {"Skins/RISINGTOMB/skin_baseUnitZombie2", "skin_base", "sd1"};
  for (const auto& [prefix, type] : kPerformers) {
    if (animation.starts_with(prefix)) return SkinMixOf(UnitSkin::NONE, type);
  }
  return SkinMixOf(UnitSkin::NONE, SWORD);
}

const Sheet kSkins("ArmySkins", [](Tour& tour) {
  Album album(tour, 6, 0.2f);
  for (const UnitSkin set : AllOf<UnitSkin>()) {
    for (const Color tint : {kPlayerTint, kEnemyTint}) {
      album.BeginRow(std::string(NameOf(set)));
      for (int place = 0; const UnitType type : kTrainableTypes) {
        album.Add(SkeletonOf(set), SkinMixOf(set, type), place++, kTrainableTypes.size()).tint = tint;
      }
    }
  }
  album.TurnPage();
});

const Sheet kAnimations("ArmyAnimations", [](Tour& tour) {
  Album album(tour, 7, 0.17f);
  const std::string units(SkeletonOf(UnitSkin::NONE));
  const SkeletonData army = SkeletonData::Load(units);
  for (const auto& [name, animation] : army.animations) AddFilmStrip(album, units, PerformerOf(name), name, animation);
  for (const std::string data : {"army/camp_workers", "army/camp_visitors"}) {
    const SkeletonData camp = SkeletonData::Load(data);
    // The camp's skins take turns: with two of them, the third animation wears the first again.
    // The file must have at least one skin.
    auto skin = camp.skins.begin();
    for (const auto& [name, animation] : camp.animations) {
      AddFilmStrip(album, data, {skin->first}, name, animation);
      if (++skin == camp.skins.end()) skin = camp.skins.begin();
    }
  }
  album.TurnPage();
});

}  // namespace
}  // namespace sf::playtest
