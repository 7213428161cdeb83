#pragma once

#include "engine/render/painter.h"
#include "engine/ui/widget.h"

namespace sf {

/// An image in the interface. Left to fit, it has the image's own size, or its shape if one side is given.
class Picture : public Widget {
 public:
  /// Keeping its shape within the rectangle, keeping its shape over all of it, or stretched.
  enum class Fit { Contain, Cover, Stretch };
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

  explicit Picture(Image picture = {}) : image(picture) {}

  Image image;
  Fit fit = Fit::Contain;
  Blend blend = Blend::Normal;
  /// The share that is shown. The round fills start at twelve o'clock.
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;

  Tween FillTo(float target, float seconds, Ease ease = Ease::OutQuad);

 protected:
  void Draw(Painter& painter) const override;
  Demand MeasureContent(int axis) override;

 private:
  void DrawSector(Painter& painter, const Rect& rect) const;
};

/// A window on world nodes, such as skeletons and particles, inside the interface. They go under Stage(), with y up.
class Figure : public Widget {
 public:
  /// The stage's origin lies on the place `origin` of the widget.
  explicit Figure(float pixelsPerUnit, Vec2 origin = kBottom);

  Node& Stage() const { return *stage_; }

 protected:
  void Draw(Painter& painter) const override;
  void OnLaidOut() override;

 private:
  Node* stage_ = Add("Stage");
  Vec2 origin_;
};

}  // namespace sf
