#pragma once

#include "home/upgrades/upgrade_mask.h"

namespace sf {

/// A mask with a hand beside its window, for leading the player from one control to the next.
class GuideMask : public UpgradeMask {
 public:
  GuideMask();

  /// A tap on `target` runs `onTap` in place of the target's own action; without one, it reaches the target.
  void PointAt(Widget* target, Action onTap = {});

 private:
  void OnStandInClick();

  Handle<Widget> standIn_;
  Handle<Widget> hand_;
  Tween beckoning_;
  Action onTap_;
};

}  // namespace sf
