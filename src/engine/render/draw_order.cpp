#include "engine/render/draw_order.h"

namespace sf {
namespace {

void Collect(const Node& node, const PlacedNode& parent, std::vector<PlacedNode>& list) {
  const PlacedNode placed{&node, parent.transform * node.LocalTransform(), parent.alpha * node.alpha,
                          parent.order + node.order};
  list.push_back(placed);
  for (const auto& child : node.OwnedChildren()) {
    if (child->IsActive() && child->IsInWorld()) Collect(*child, placed, list);
  }
}

}  // namespace

std::vector<PlacedNode> InDrawOrder(const Node& root, const Transform& outer) {
  std::vector<PlacedNode> list;
  if (root.IsActive()) Collect(root, {nullptr, outer, 1, 0}, list);
  std::ranges::stable_sort(list, {}, &PlacedNode::order);
  return list;
}

}  // namespace sf
