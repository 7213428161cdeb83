/*
 * Shows a press by swapping the background and shifting the content, or by shrinking, and turns
 * the end of a press into signals.
 */
#include "engine/ui/button.h"

#include "engine/render/painter.h"

namespace sf {

Transform Button::LocalTransform() const {
  if (!pressed_ || pressedBackground) return Widget::LocalTransform();
  const Vec2 middle = LocalRect().Center();
  // The shift keeps the middle in place: with a middle of 100 and a scale of 0.94, 6 + 94 = 100.
  return Widget::LocalTransform() * Transform::From(middle * (1 - pressedScale), 0, Vec2(pressedScale));
}

void Button::Draw(Painter& painter) const {
  const Image special = !interactable ? disabledBackground : pressed_ ? pressedBackground : Image();
  special ? painter.DrawImage(special, LocalRect(), color) : Widget::Draw(painter);
}

void Button::SetPressed(bool pressed) {
  pressed_ = pressed;
  contentShift_.y = pressed ? sinkDepth : 0;
}

void Button::OnPress(Vec2) {
  SetPressed(true);
  onPress();
}

void Button::OnRelease(bool tapped) {
  SetPressed(false);
  onRelease();
  // A handler of onRelease may have hidden the button, and then no tap follows.
  if (tapped && IsActiveInTree()) onTap();
}

}  // namespace sf
