#include "engine/render/draw_order.h"

#include <numeric>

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

/// Stable. A battle has thousands of nodes within a few thousand orders, which counting sorts in two passes.
std::vector<PlacedNode> SortedByOrder(const std::vector<PlacedNode>& list) {
  std::vector<PlacedNode> sorted = list;
  if (list.empty()) return sorted;
  const auto [lowest, highest] = std::ranges::minmax(list, {}, &PlacedNode::order);
  const int64_t span = int64_t{highest.order} - lowest.order + 1;
  if (span > 16 * std::ssize(list)) {
    std::ranges::stable_sort(sorted, {}, &PlacedNode::order);
    return sorted;
  }
  std::vector<int> places(span);
  for (const PlacedNode& placed : list) ++places[placed.order - lowest.order];
  std::exclusive_scan(places.begin(), places.end(), places.begin(), 0);
  for (const PlacedNode& placed : list) sorted[places[placed.order - lowest.order]++] = placed;
  return sorted;
}

}  // namespace

std::vector<PlacedNode> InDrawOrder(const Node& root, const Transform& outer) {
  std::vector<PlacedNode> list;
  if (root.IsActive()) Collect(root, {nullptr, outer, 1, 0}, list);
  return SortedByOrder(list);
}

}  // namespace sf
