/*
 * Draws a wheel of prizes and turns it to a given angle; the caller chooses the stop, and nothing
 * here draws a prize. Turn can be awaited and finishes when the disc stands still, while the
 * pointer rattles and the lamps blink beside it. A tap outside a turn gives a small wobble.
 */
#include "economy/wheel/lucky_wheel.h"

#include "economy/gifts/prize_views.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/kit/kit.h"

namespace sf {
namespace {

constexpr float kSide = 760;
constexpr float kWobbleSeconds = 0.5f;
constexpr int kWobbleSwings = 4;
constexpr float kBlinkSeconds = 0.12f;

ui::View SlotView(const RewardLuckySpin& slot) {
  // Turned back by the slot's angle, so the prize stands upright at the top once the disc has
  // turned by posZ.
  return ui::Stack(ui::Prize(slot.reward, 120).At(kTop, {0, 82})).Cover().Rotate(-slot.posZ);
}

}  // namespace

LuckyWheel::LuckyWheel(const std::vector<RewardLuckySpin>& slots) {
  size = Vec2(kSide);
  pressedScale = 1;
  // The prizes are children of the disc and turn with it; the light, rim, lamps and pointer are
  // separate layers and stay in place.
  disc_ = Append(ui::Stack(ui::Icon("wheel/disc").Cover(), ui::Each(slots, SlotView)).Cover());
  winnerLight_ = Append(ui::Icon("wheel/winner").Cover().Alpha(0));
  Append(ui::Icon("wheel/rim").Cover());
  lamps_ = Append(ui::Icon("wheel/lamps").Cover().Hidden());
  pointer_ = Append(ui::Icon("wheel/pointer", 128).At(kTop, {0, 4}).Pivot({0.5f, 0.3f}));
  onTap.Connect(this, &LuckyWheel::OnPointerClick);
}

Task LuckyWheel::Turn(float stopAngle, int seconds) {
  // Ends a wobble from a tap first, since it would change the same rotation as the turn.
  wobble_.Complete();
  pointerWobble_.Complete();
  RattlePointer(seconds);
  lamps_->SetActive(true);
  lamps_->FadeTo(0, kBlinkSeconds).Loops(kForever, LoopMode::Yoyo);
  SoundManager::Instance()->PlaySfxRewind("rewards/wheel_spin");

  const auto turnTo = [=, this](float elapsed) { disc_->rotation = WheelAngleAt(elapsed, seconds, stopAngle); };
  // The tween just counts the seconds evenly; WheelAngleAt gives the angle for each moment.
  turn_ = TweenValue(0, seconds, seconds, turnTo, Ease::Linear);
  co_await turn_;
  lamps_->SetActive(false);
  winnerLight_->FadeTo(1, 0.3f);
}

// For 5 seconds the middle step has 66 loops of 0.05 s, or 3.3 s; the slower moves around it add
// 1.3 s.
void LuckyWheel::RattlePointer(int seconds) {
  pointer_->Sequence()
      .Append(pointer_->RotateTo(-20, 0.4f))
      .Append(pointer_->RotateTo(-30, 0.05f).Loops(seconds * 10 + 16, LoopMode::Yoyo))
      .Append(pointer_->RotateTo(15, 0.4f))
      .Append(pointer_->RotateTo(0, 0.5f));
}

void LuckyWheel::OnPointerClick() {
  // Without this test, a tap would disturb a turn on its way to the stop angle, or pile up
  // wobbles.
  if (turn_.IsRunning() || wobble_.IsRunning()) return;
  wobble_ = disc_->PunchRotation(-3, kWobbleSeconds, kWobbleSwings);
  pointerWobble_ = pointer_->PunchRotation(-10, kWobbleSeconds, kWobbleSwings);
}

}  // namespace sf
