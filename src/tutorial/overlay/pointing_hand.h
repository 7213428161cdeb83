#pragma once

#include "engine/ui/view.h"

namespace sf {

/// A drawn hand that shows the player where to act. Its place is its fingertip; it never takes a touch.
class PointingHand : public Widget {
 public:
  enum class Gesture {
    /// Points down and taps in the air above what is to be tapped.
    Tap,
    /// Sweeps sideways, as a finger drags the view.
    Swipe,
  };

  explicit PointingHand(Gesture gesture, bool mirrored = false);

  /// Puts the fingertip on a place of the parent: an anchor such as kBottomLeft, and an offset from it.
  void PointAt(Vec2 place, Vec2 offset);
  /// Puts the fingertip on the middle of a widget's upper edge, and keeps it there while it moves.
  void Follow(Widget* target, Vec2 offset = {});

  /// Comes into sight and starts its gesture; hiding stops it.
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  /// Where on the canvas the fingertip comes down, while it is shown.
  Vec2 Fingertip();

 private:
  void OnEnable() override;
  void LateUpdate() override;

  Gesture gesture_;
  Handle<Widget> hand_;
  Handle<Widget> target_;
  Vec2 targetOffset_;
};

}  // namespace sf
