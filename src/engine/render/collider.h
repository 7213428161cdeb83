#pragma once

#include "engine/core/node.h"

namespace sf {

/// Makes its parent something that can be picked in the world.
class Collider : public Node {
 public:
  explicit Collider(Rect area) : box(area) {}

  Rect box;
};

/// The parents of the scene's active colliders that cover a world point, the one drawn last first.
std::vector<Node*> PickAll(Vec2 point);

/// The frontmost T among them, or null.
template <class T>
T* Pick(Vec2 point) {
  for (Node* node : PickAll(point)) {
    if (T* match = dynamic_cast<T*>(node)) return match;
  }
  return nullptr;
}

}  // namespace sf
