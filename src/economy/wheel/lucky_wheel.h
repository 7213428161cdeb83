#pragma once

#include "economy/wheel/wheel_rules.h"
#include "engine/ui/button.h"

namespace sf {

/// The wheel itself, with its prizes, lamps and pointer. At rest it wobbles when tapped.
class LuckyWheel : public Button {
 public:
  explicit LuckyWheel(const std::vector<RewardLuckySpin>& slots);

  /// Ends when the wheel stands at `stopAngle`.
  Task Turn(float stopAngle, int seconds);

 private:
  void RattlePointer(int seconds);
  void OnPointerClick();

  Handle<Widget> disc_;
  Handle<Widget> pointer_;
  Handle<Widget> lamps_;
  Handle<Widget> winnerLight_;
  Tween turn_;
  Tween wobble_;
  Tween pointerWobble_;
};

}  // namespace sf
