#pragma once

#include "units/boosters/booter_power_up.h"

namespace sf {

/// The booster bar: a scrolling row with a button for each booster that the player owns. It fills the room it is given,
/// and reads the owned counts each time it is shown.
class BoosterControler : public Singleton<BoosterControler, Widget> {
 public:
  BoosterControler();

  /// For the HUD's booster clock: true when a timed booster is fired, false when the last countdown has ended.
  Signal<bool> EvtClock;

  BooterPowerUp& ButtonOf(PowerupName booster) const;
  void CheckDataAndSetUp();

 private:
  void OnEnable() override { CheckDataAndSetUp(); }
  void HandleCountdownEnd();

  /// One for each row of the booster table.
  std::vector<Handle<BooterPowerUp>> lsBoosterPowerUp_;
  Handle<Label> tmpContent_;
};

}  // namespace sf
