// The boxes that point at the first controls after a story page.

#include "battle/controls/army_controls.h"
#include "battle/controls/unit_portrait.h"
#include "foundation/kit/kit.h"
#include "tutorial/overlay/anim_box_tuto.h"
#include "tutorial/story/story_intro.h"

namespace sf {
namespace {

/// Above the HUD's trays, so that each box stands over its control.
constexpr float kBoxRestY = -335;
const Vec2 kBoxSize{128, 172};
/// From the screen's right edge to the middle of the defend and attack buttons.
constexpr float kDefendFromRight = 338;
constexpr float kAttackFromRight = 187;
/// A box rises from this far below its rest, and overshoots it by a little before it settles.
constexpr float kRiseFrom = 140;
constexpr float kOvershoot = 5;
constexpr float kSettleSeconds = 0.25f;

ui::View BoxFace(ui::View content) {
  return ui::Stack(ui::Card(std::move(content)).Size(kBoxSize.x, kBoxSize.y).Background("ui/card_sky"),
                   ui::Icon("story/box_arrow", 64).CenterAt(kBottom, {0, 18}));
}

ui::ViewOf<AnimBoxTuto> Box(ui::View content) {
  return ui::Make<AnimBoxTuto>().Holding(BoxFace(std::move(content))).IgnoreTouches().With([](AnimBoxTuto& box) {
    box.originY = kBoxRestY;
  });
}

ui::View UnitBox(UnitType type, Handle<AnimBoxTuto>& handle) {
  const float x = kFirstTrainButtonX + kTrainButtonPitch * static_cast<float>(ToInt(type) - ToInt(UnitType::MINER));
  return Box(UnitPortrait(type, 150).Fill())
      .Name(Format("box_{0}", NameOf(type)))
      .CenterAt(kBottomLeft, {x, kBoxRestY})
      .Bind(handle)
      .Hidden();
}

ui::View OrderBox(const char* icon, const char* name, float fromRight, Handle<AnimBoxTuto>& handle) {
  return Box(ui::Icon(icon, 110).At(kCenter))
      .Name(name)
      .CenterAt(kBottomRight, {-fromRight, kBoxRestY})
      .Bind(handle)
      .Hidden();
}

}  // namespace

/// Which boxes a layout shows, which of those rise and bob, and how fast.
struct StoryIntro::BoxLayout {
  std::vector<Handle<AnimBoxTuto>> shown;
  std::vector<Handle<AnimBoxTuto>> animated;
  float riseSeconds;
  bool comesForward;
};

ui::View StoryIntro::BuildBoxes() {
  using enum UnitType;
  return ui::Stack(UnitBox(MINER, boxMiner_), UnitBox(SWORD, boxSword_), UnitBox(ARCHER, boxArcher_),
                   UnitBox(MAGE, boxMage_), UnitBox(GIANT, boxGiant_),
                   OrderBox("icons/shield", "box_defend", kDefendFromRight, boxDefense_),
                   OrderBox("icons/swords", "box_attack", kAttackFromRight, boxAttack_))
      .Cover()
      .IgnoreTouches();
}

std::vector<AnimBoxTuto*> StoryIntro::Boxes() const {
  return {boxMiner_.Get(),  boxSword_.Get(),  boxGiant_.Get(),  boxMage_.Get(),
          boxArcher_.Get(), boxAttack_.Get(), boxDefense_.Get()};
}

void StoryIntro::ShowBoxes(const BoxLayout& layout) {
  for (AnimBoxTuto* box : Boxes()) {
    box->SetActive(std::ranges::find(layout.shown, Handle<AnimBoxTuto>(box)) != layout.shown.end());
  }
  if (layout.comesForward) BringToFront();
  for (const Handle<AnimBoxTuto>& box : layout.animated) Rise(*box, layout.riseSeconds);
}

void StoryIntro::Rise(AnimBoxTuto& box, float riseSeconds) {
  box.AnimIdle();
  box.KillTweens();
  box.position.y = box.originY + kRiseFrom;
  // The tweens belong to the box, so they end with the battle's scene.
  box.MoveYTo(box.originY - kOvershoot, riseSeconds).OnComplete([&box] {
    box.MoveYTo(box.originY, kSettleSeconds).OnComplete([&box] { box.AnimNotice(); });
  });
}

void StoryIntro::ShowBoxLevel1() {
  ShowBoxes({{boxAttack_, boxMiner_, boxSword_}, {boxMiner_, boxSword_}, 0.5f, true});
}

void StoryIntro::ShowBoxLevel3() {
  ShowBoxes({{boxMiner_, boxSword_, boxArcher_, boxDefense_}, {boxMiner_, boxSword_, boxArcher_}, 0.5f, true});
}

void StoryIntro::ShowBoxLevel4() {
  // The miner's box rises too, though it is not shown: the next layout that shows it finds it in place.
  ShowBoxes({{boxAttack_, boxSword_, boxArcher_}, {boxMiner_, boxSword_, boxArcher_}, 0.5f, true});
}

void StoryIntro::ShowBoxSpecial() { ShowBoxes({{boxGiant_, boxMage_, boxAttack_}, {boxGiant_, boxMage_}, 1, false}); }

}  // namespace sf
