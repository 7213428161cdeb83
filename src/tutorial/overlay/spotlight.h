#pragma once

#include "engine/ui/view.h"

namespace sf {

class PointingHand;
class UpgradeMask;

/// Dims the screen but for a window on one widget, which it follows at every screen shape, and points the hand at it.
/// Touches outside the window are swallowed; the widget in the window takes its own.
class Spotlight : public Widget {
 public:
  Spotlight();

  /// Shows it on `target`, with the fingertip at the middle of the target's upper edge, moved by `handOffset`.
  void Reveal(Widget* target, Vec2 handOffset = {});
  /// Dims the whole screen, without a window or hand.
  void DimAll();
  void Close();

  PointingHand& Hand() const { return *hand_; }

 private:
  Handle<UpgradeMask> mask_;
  Handle<Widget> shade_;
  Handle<PointingHand> hand_;
};

}  // namespace sf
