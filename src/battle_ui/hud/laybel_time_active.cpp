/*
 * Shows a timed booster as a shade and a number, both driven by a single tween. HandleCountTime
 * and HandlePlusTime work out the length of the run, and RunFor shows the label, replaces the
 * running tween and hides the label at the end.
 */
#include "battle_ui/hud/laybel_time_active.h"

#include "foundation/game_data.h"
#include "foundation/kit/kit.h"
#include "units/boosters/booter_power_up.h"

namespace sf {

LaybelTimeActive::LaybelTimeActive(PowerupName booster, int seconds) : duration(seconds) {
  constexpr float kSide = 104;
  Append(BoosterTile(*DataManager::Instance()->Powerup(booster), kSide));
  Append(ui::Icon("boosters/mask", kSide).Bind(mask_));
  Append(ui::Badge("0").CenterAt(kBottomRight, {-10, -10}).Bind(tmpText_));
  mask_->fillFrom = Picture::FillFrom::CounterClockwise;
  SetActive(false);
}

void LaybelTimeActive::HandleCountTime() {
  mask_->fill = 1;
  durationPlus_ = 0;
  RunFor(duration);
}

void LaybelTimeActive::HandlePlusTime() {
  if (!IsActive()) return HandleCountTime();
  // A fresh run of 20 seconds with its shade at 0.5 has 10 left, so it is extended to 30.
  durationPlus_ = RoundToInt((durationPlus_ > 0 ? durationPlus_ : mask_->fill * duration) + duration);
  RunFor(durationPlus_);
}

void LaybelTimeActive::RunFor(float seconds) {
  // The starting fill is captured, so a shade at 0.5 stands at 0.25 halfway through.
  const auto show = [this, seconds, fill = mask_->fill](float shareLeft) {
    mask_->fill = fill * shareLeft;
    tmpText_->SetNumber(RoundToInt(seconds * shareLeft));
  };
  SetActive(true);
  KillTweens();
  show(1);
  TweenValue(1, 0, seconds, show, Ease::Linear).OnComplete([this] { SetActive(false); });
}

LaybelTimeActiveControler::LaybelTimeActiveControler() {
  flow = Flow::Row;
  gap = 24;
  ignoresTouches = true;
}

}  // namespace sf
