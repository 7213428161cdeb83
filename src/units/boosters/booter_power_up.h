#pragma once

#include "engine/ui/view.h"
#include "foundation/types/progress_types.h"

namespace sf {

class Powerup;

/// A booster's icon in a frame of its rank's colour.
ui::View BoosterTile(const Powerup& booster, float side);

/// A button of the booster bar. A tap spends one booster, fires it, and adds its duration to the button's countdown.
class BooterPowerUp : public Button {
 public:
  static constexpr float kSide = 140;

  explicit BooterPowerUp(PowerupName booster);

  const PowerupName idPowerUp;
  Signal<> onFired;
  Signal<> onCountdownEnd;

  void HandleOnClick();
  /// Shows the owned count. With none left, the button hides, unless it is counting down.
  void Refresh();
  bool IsCounting() const { return secondsLeft_ > 0; }

 private:
  Powerup& Record() const;
  void CountDownFrom(float seconds);

  Handle<Label> tmpAmount_;
  Handle<Picture> mask_;
  Handle<Label> tmpMask_;
  Tween countdown_;
  float secondsLeft_ = 0;
};

}  // namespace sf
