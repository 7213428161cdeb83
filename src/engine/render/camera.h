#pragma once

#include "engine/core/node.h"

namespace sf {

/// The view onto the world, centred on this node. A scene without one shows no world.
class Camera : public Singleton<Camera> {
 public:
  /// Half the height of the view, in world units. The width follows the screen's shape.
  float halfHeight = 5.4f;
  Color background = kBlack;

  /// The part of the world that is on the screen.
  Rect View() const;
  /// To screen pixels, from the top left.
  Transform WorldToScreen() const;
  Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse() * pixel; }
};

}  // namespace sf
