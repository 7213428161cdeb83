#pragma once

#include <deque>

#include "engine/core/node.h"
#include "engine/render/painter.h"

namespace sf {

/// A ribbon along the path that this node has lately taken. It narrows and fades towards its tail.
class Trail : public Node {
 public:
  /// How long a point of the path lasts.
  float seconds = 0.25f;
  float width = 0.1f;
  /// Stretched along the ribbon, head on the right; without one, the ribbon is plain `color`.
  Image image;
  Blend blend = Blend::Normal;
  bool emitting = true;

  void Clear() { points_.clear(); }

 protected:
  void Draw(Painter& painter) const override;
  void OnEnable() override { Clear(); }
  void LateUpdate() override;

 private:
  struct Point {
    Vec2 position;
    double time;
  };
  std::deque<Point> points_;
};

}  // namespace sf
