/*
 * Builds the row of booster buttons from the booster table and follows their state. A button's
 * firing or its countdown's end reaches the bar through signals, and the bar turns these into one
 * clock signal. Each refresh also decides whether the text for an empty bar shows.
 */
#include "units/boosters/booster_controler.h"

#include "foundation/game_data.h"
#include "foundation/kit/kit.h"
#include "units/boosters/booster_manager.h"

namespace sf {
namespace {

constexpr float kScrollBarRoom = 10;

}  // namespace

BoosterControler::BoosterControler() {
  name = "BoosterBar";
  size = {kFill, BooterPowerUp::kSide + kScrollBarRoom};
  const auto button = [this](const Powerup& row) {
    return ui::Make<BooterPowerUp>(row.Kind()).Bind(lsBoosterPowerUp_);
  };
  Append(ui::ScrollRow(ui::Each(DataManager::Instance()->powerup_data.Powerups, button)).Gap(8).Align(kTopLeft));
  Append(ui::Text("boosters_empty").TextSize(36).Tint(kLilac).Bind(tmpContent_));

  for (BooterPowerUp* each : lsBoosterPowerUp_) {
    each->onFired.Connect(this, [this, each] {
      if (BoosterManager::IsTimed(each->idPowerUp)) EvtClock(true);
    });
    each->onCountdownEnd.Connect(this, &BoosterControler::HandleCountdownEnd);
  }
}

BooterPowerUp& BoosterControler::ButtonOf(PowerupName booster) const {
  // The result is not checked against the end of the list, so the booster must have a row in the
  // table.
  return **std::ranges::find(lsBoosterPowerUp_, booster, [](BooterPowerUp* button) { return button->idPowerUp; });
}

void BoosterControler::CheckDataAndSetUp() {
  for (BooterPowerUp* button : lsBoosterPowerUp_) button->Refresh();
  // Reads the active states that Refresh has just set, so it must come after the loop.
  tmpContent_->SetActive(std::ranges::none_of(lsBoosterPowerUp_, [](Node* button) { return button->IsActive(); }));
}

void BoosterControler::HandleCountdownEnd() {
  CheckDataAndSetUp();
  if (std::ranges::none_of(lsBoosterPowerUp_, [](BooterPowerUp* button) { return button->IsCounting(); })) {
    EvtClock(false);
  }
}

}  // namespace sf
