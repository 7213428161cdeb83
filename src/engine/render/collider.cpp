/*
 * Goes through the scene's nodes from front to back and tests the point in the colliders' own
 * space.
 */
#include "engine/render/collider.h"

#include <ranges>

#include "engine/core/engine.h"
#include "engine/render/draw_order.h"

namespace sf {

std::vector<Node*> PickAll(Vec2 point) {
  std::vector<Node*> picked;
  const std::vector<PlacedNode> nodes = InDrawOrder(Scene());
  for (const PlacedNode& placed : std::views::reverse(nodes)) {
    const auto* collider = dynamic_cast<const Collider*>(placed.node);
    // A determinant of 0, as from a scale of 0, leaves no inverse to take the point through.
    if (!collider || placed.transform.Determinant() == 0) continue;
    if (collider->box.Contains(placed.transform.Inverse() * point)) picked.push_back(collider->Parent());
  }
  return picked;
}

}  // namespace sf
