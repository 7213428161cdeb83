#pragma once

#include "engine/ui/widget.h"

namespace sf {

/// Anything that can be tapped; its children are its face. One with a pressed background sinks under the finger, and
/// any other shrinks a little.
class Button : public Widget {
 public:
  Button() { blocksTouches = true; }

  /// The finger was lifted on it.
  Signal<> onTap;
  Signal<> onPress;
  /// Follows every press, whether it became a tap or not.
  Signal<> onRelease;

  Image pressedBackground;
  /// Shown while its own `interactable` is off.
  Image disabledBackground;
  /// How far the face moves down with the pressed background.
  float sinkDepth = 0;
  /// 1 for an area that gives no sign of being pressed.
  float pressedScale = 0.94f;

  bool IsPressed() const { return pressed_; }
  bool IsControl() const override { return true; }
  Transform LocalTransform() const override;

 protected:
  void Draw(Painter& painter) const override;
  void OnPress(Vec2 point) override;
  void OnRelease(bool tapped) override;

 private:
  void SetPressed(bool pressed);

  bool pressed_ = false;
};

}  // namespace sf
