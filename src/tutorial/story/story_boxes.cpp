// The boxes that point at the first controls after a story page.

#include "battle/controls/army_controls.h"
#include "battle/controls/unit_portrait.h"
#include "foundation/kit/kit.h"
#include "tutorial/story/hint_box.h"
#include "tutorial/story/story_intro.h"

namespace sf {
namespace {

/// Above the HUD's trays, so that each box stands over its control.
constexpr float kBoxRestY = -250;
const Vec2 kBoxSize{150, 190};
/// From the screen's right edge to the middle of the defend and attack buttons.
constexpr float kDefendFromRight = 338;
constexpr float kAttackFromRight = 187;

ui::View BoxFace(ui::View content) {
  return ui::Stack(ui::Card(std::move(content)).Size(kBoxSize.x, kBoxSize.y).Background("ui/card_sky"),
                   ui::Icon("story/box_arrow", 64).CenterAt(kBottom, {0, 18}));
}

ui::View UnitBox(UnitType type, Handle<HintBox>& handle) {
  const float x = kFirstTrainButtonX + kTrainButtonPitch * static_cast<float>(ToInt(type) - ToInt(UnitType::MINER));
  return ui::Make<HintBox>(BoxFace(UnitPortrait(type, 150).Fill()), kBoxRestY)
      .Name(Format("box_{0}", NameOf(type)))
      .CenterAt(kBottomLeft, {x, kBoxRestY})
      .Bind(handle)
      .Hidden();
}

ui::View OrderBox(const char* icon, const char* name, float fromRight, Handle<HintBox>& handle) {
  return ui::Make<HintBox>(BoxFace(ui::Icon(icon, 110).At(kCenter)), kBoxRestY)
      .Name(name)
      .CenterAt(kBottomRight, {-fromRight, kBoxRestY})
      .Bind(handle)
      .Hidden();
}

}  // namespace

/// Which boxes a layout shows, which of those rise and bob, and how fast.
struct StoryIntro::BoxLayout {
  std::vector<Handle<HintBox>> shown;
  std::vector<Handle<HintBox>> animated;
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

std::vector<HintBox*> StoryIntro::Boxes() const {
  return {boxMiner_.Get(), boxSword_.Get(), boxGiant_.Get(), boxMage_.Get(), boxArcher_.Get(), boxAttack_.Get(),
          boxDefense_.Get()};
}

void StoryIntro::ShowBoxes(const BoxLayout& layout) {
  for (HintBox* box : Boxes()) box->SetActive(std::ranges::find(layout.shown, Handle<HintBox>(box)) != layout.shown.end());
  if (layout.comesForward) BringToFront();
  for (const Handle<HintBox>& box : layout.animated) box->Rise(layout.riseSeconds);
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
