/*
 * Draws a daily gift and animates the box that holds it. A box hops until it is opened; its reward
 * is drawn by HandleRandom and shown by ShowReward, so those two must run in that order. Whether
 * the box was opened is remembered, and also decides how large its prize is shown.
 */
#include "economy/gifts/box_gift.h"

#include "economy/gifts/prize_views.h"
#include "engine/core/random.h"
#include "foundation/kit/kit.h"

namespace sf {
namespace {

using enum PowerupName;

// A booster that is listed more often is drawn more often.
constexpr PowerupName kCommonBoosters[] = {ArcherRain,     SpearmanMadness, GiantStrength, GiantStrength,
                                           ArcherRain,     MinorHeal,       ArcherRain,    ArcherRain,
                                           SummonTheElite, GoldenMage,      FreezeTime,    LightingStorm};
constexpr PowerupName kRareBoosters[] = {MinorHeal, GoldenGiant, DivinePunishment};

constexpr float kBoxSide = 280;
constexpr float kRise = 50;
constexpr float kRiseSeconds = 0.5f;

}  // namespace

// The bounds are inclusive, so of 100 rolls 35 give gold (0 to 34), 33 give gems (35 to 67), 30 a
// common booster (68 to 97) and 2 a rare one. Rolls 88 to 97 give two of the common booster.
GameReward DailyGiftFor(int roll) {
  if (roll <= 20) return GameReward::Gold(1000);
  if (roll <= 30) return GameReward::Gold(2000);
  if (roll <= 34) return GameReward::Gold(4000);
  if (roll <= 54) return GameReward::Gem(20);
  if (roll <= 64) return GameReward::Gem(30);
  if (roll <= 67) return GameReward::Gem(50);
  if (roll <= 97) return GameReward::Booster(Random::Pick(kCommonBoosters), roll <= 87 ? 1 : 2);
  return GameReward::Booster(Random::Pick(kRareBoosters));
}

BoxGift::BoxGift(int index) {
  name = Format("box_{0}", index);
  size = {310, 580};
  shine_ = Append(ui::Shine(440).Offset(0, -130).Scale(0));
  button = Append(ui::Tappable(ui::Icon("gifts/shadow", kBoxSide),
                               ui::Stack(ui::Icon(Format("gifts/box_{0}", index), kBoxSide),
                                         ui::Icon(Format("gifts/lid_{0}", index), kBoxSide).Bind(lid_))
                                   .Pivot(kBottom)
                                   .Bind(box_))
                      .Name("open")
                      .At(kBottom, {0, -106}));
  textGift_ = Append(ui::Stack().At(kTop));
  btnAds = Append(ui::Button(ui::kAdvertIcon, "btn_take_too", ui::Gold).Size(290, 104).At(kBottom).Hidden());

  // The boxes hop in turn, asking to be picked.
  box_->Sequence().Wait(0.3f * index).Call([this] {
    // Box 3 waits 0.9 seconds for its turn; if it is opened before that, it must not start
    // hopping.
    if (chosen_) return;
    box_->Sequence().Append(box_->PunchScale(0.07f, 0.5f)).Wait(1.3f).Loops(kForever);
  });
}

void BoxGift::Open() {
  chosen_ = true;
  textGift_->DestroyChildren();
  box_->KillTweens();
  // The hop may have been stopped in mid-stretch, so the scale is put back by hand.
  box_->scale = Vec2(1);
  // The shake takes 0.6 seconds and the joined lid and shine tweens another 0.4 together, which
  // makes the full second that callers wait.
  Sequence()
      .Append(box_->PunchRotation(9, 0.6f, 5))
      .Append(lid_->MoveTo({70, -150}, 0.4f))
      .Join(lid_->RotateTo(-40, 0.4f))
      .Join(lid_->FadeTo(0, 0.4f, Ease::InQuad))
      .Join(shine_->ScaleTo(1, 0.4f, Ease::OutBack));
}

void BoxGift::HandleRandom() { reward_ = DailyGiftFor(Random::Range(0, 100)); }

Tween BoxGift::ShowReward() {
  // A box opened after its prize was shown gets a larger one here; Open has removed the smaller.
  Widget* prize = textGift_->Append(ui::Prize({reward_}, chosen_ ? 190 : 150).Offset(0, kRise).Alpha(0));
  prize->FadeTo(1, kRiseSeconds / 2);
  // The fade takes half as long as the rise, so waiting for this tween covers both.
  return prize->MoveYTo(0, kRiseSeconds);
}

}  // namespace sf
