#include "engine/render/draw_order.h"

#include <numeric>
#include <ranges>

namespace sf {
namespace {

bool IsGathered(const Node& node, Gather gather) { return gather == Gather::All || !node.DrawsNothing(); }

/// Whether a walk goes into `node`: most parts of a unit are leaves that draw nothing, which it passes over without a
/// call.
bool IsWalked(const Node& node, Gather gather) {
  return node.IsActive() && (IsGathered(node, gather) || !node.OwnedChildren().empty());
}

void Collect(const Node& node, const PlacedNode& parent, Gather gather, std::vector<PlacedNode>& list) {
  const PlacedNode placed{&node, parent.transform * node.LocalTransform(), parent.alpha * node.alpha,
                          parent.order + node.order};
  if (IsGathered(node, gather)) list.push_back(placed);
  for (const auto& child : node.OwnedChildren()) {
    if (IsWalked(*child, gather) && child->IsInWorld()) Collect(*child, placed, gather, list);
  }
}

/// Stable. A battle has thousands of nodes within a few thousand orders, which counting sorts in two passes.
void SortByOrder(DrawList& list) {
  const std::vector<PlacedNode>& from = list.gathered;
  list.sorted.resize(from.size());
  if (from.empty()) return;
  const auto [lowest, highest] = std::ranges::minmax(from, {}, &PlacedNode::order);
  const int64_t span = int64_t{highest.order} - lowest.order + 1;
  if (span > 16 * std::ssize(from)) {
    std::iota(list.sorted.begin(), list.sorted.end(), 0);
    std::ranges::stable_sort(list.sorted, {}, [&from](int index) { return from[index].order; });
    return;
  }
  std::vector<int>& places = list.places;
  places.assign(span, 0);
  for (const PlacedNode& placed : from) ++places[placed.order - lowest.order];
  std::exclusive_scan(places.begin(), places.end(), places.begin(), 0);
  for (int i = 0; i < std::ssize(from); ++i) list.sorted[places[from[i].order - lowest.order]++] = i;
}

}  // namespace

void InDrawOrder(const Node& root, const Transform& outer, DrawList& list, Gather gather) {
  list.gathered.clear();
  if (IsWalked(root, gather)) Collect(root, {nullptr, outer, 1, 0}, gather, list.gathered);
  SortByOrder(list);
}

std::vector<PlacedNode> InDrawOrder(const Node& root, const Transform& outer) {
  DrawList list;
  InDrawOrder(root, outer, list);
  const auto sorted = list.sorted | std::views::transform([&list](int index) { return list.gathered[index]; });
  return {sorted.begin(), sorted.end()};
}

}  // namespace sf
