/*
 * Draws a booster's tile and runs its button from the tap to the end of the countdown. The
 * booster's record holds the owned count and the button holds the seconds left, and together they
 * decide whether it shows. A tap pays before it starts the countdown, and fires the effect after
 * that.
 */
#include "units/boosters/booter_power_up.h"

#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "foundation/game_data.h"
#include "foundation/kit/kit.h"
#include "online/analytics/global_event_manager.h"
#include "units/boosters/booster_manager.h"

namespace sf {
namespace {

constexpr std::array kRankColors{Color::Hex(0x00ff00), Color::Hex(0xa641c4), Color::Hex(0xffab34)};
constexpr float kFrameWidth = 11;

}  // namespace

ui::View BoosterTile(const Powerup& booster, float side) {
  return ui::Stack(ui::Icon(booster.avatar, side - 2 * kFrameWidth))
      .Size(side)
      .Background("boosters/frame")
      .Tint(kRankColors[std::clamp<int>(booster.rank, 0, kRankColors.size() - 1)]);
}

BooterPowerUp::BooterPowerUp(PowerupName booster) : idPowerUp(booster) {
  name = Format("booster_{0}", ToInt(booster));
  Append(BoosterTile(Record(), kSide));
  Append(ui::Icon("boosters/mask", kSide - 2 * kFrameWidth)
             .With([](Picture& mask) { mask.fillFrom = Picture::FillFrom::CounterClockwise; })
             .Bind(mask_)
             .Holding(ui::Value().TextSize(58).Tint(kGoldText).Bind(tmpMask_)));
  Append(ui::Value().TextSize(38).At(kBottomRight, {-12, -6}).Bind(tmpAmount_));
  onTap.Connect(this, &BooterPowerUp::HandleOnClick);
}

Powerup& BooterPowerUp::Record() const { return *DataManager::Instance()->Powerup(idPowerUp); }

void BooterPowerUp::Refresh() {
  tmpAmount_->SetNumber(Record().Amount());
  mask_->SetActive(IsCounting());
  SetActive(Record().Amount() > 0 || IsCounting());
}

void BooterPowerUp::HandleOnClick() {
  Powerup& booster = Record();
  if (booster.Amount() <= 0 || Battle().IsOver()) return;
  GlobalEventManager::Instance()->OnUseBooster(booster.name, PlayerData::Instance()->Level());
  booster.SetAmount(booster.Amount() - 1);
  // Seconds left over carry into the new countdown: 20 on top of 7.4 give rint(27.4), so 27.
  // CountDownFrom stores this in secondsLeft_ at once, so Refresh keeps a button whose last
  // booster was just spent, and Use gets 27 rather than 20.
  CountDownFrom(std::rint(booster.duration + secondsLeft_));
  Refresh();
  BoosterManager::Instance()->Use(idPowerUp, secondsLeft_);
  onFired();
  BattleEvents().EvtUseBooster();
}

void BooterPowerUp::CountDownFrom(float seconds) {
  const auto show = [this, seconds](float left) {
    secondsLeft_ = left;
    // With 5 of 20 seconds left the mask fills 0.25. The test also avoids 0 / 0 when the countdown
    // is empty.
    mask_->fill = left > 0 ? left / seconds : 0;
    tmpMask_->SetNumber(std::lrint(left));
  };
  show(seconds);
  // A countdown still running would go on writing its own lower value to secondsLeft_ and report
  // its end too early.
  countdown_.Kill();
  countdown_ = TweenValue(seconds, 0, seconds, show, Ease::Linear).OnComplete([this] { onCountdownEnd(); });
}

}  // namespace sf
