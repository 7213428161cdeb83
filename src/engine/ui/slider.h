#pragma once

#include "engine/ui/widget.h"

namespace sf {

/// Shows a share: its background is the track, and a nine-slice image grows over it.
class ProgressBar : public Widget {
 public:
  /// From 0 to 1.
  float value = 0;
  Image fillImage;
  Color fillColor;
  bool fromRight = false;

  Tween FillTo(float target, float seconds, Ease ease = Ease::OutQuad);

 protected:
  void Draw(Painter& painter) const override;
};

/// A bar whose value the player sets by pressing and dragging.
class Slider : public ProgressBar {
 public:
  Slider() { blocksTouches = true; }

  Image knob;
  /// Raised for the player's changes only.
  Signal<float> onChanged;

  bool IsControl() const override { return true; }

 protected:
  void Draw(Painter& painter) const override;
  void OnPress(Vec2 point) override;
  bool BeginDrag(Vec2) override { return true; }
  void OnDrag(Vec2 point, Vec2) override { OnPress(point); }
};

}  // namespace sf
