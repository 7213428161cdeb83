#pragma once

#include "engine/core/node.h"

namespace sf {

/// A world node with what it inherits from those above it.
struct PlacedNode {
  const Node* node;
  Transform transform;
  float alpha;
  int order;
};

/// The room that putting nodes in order takes. Kept from frame to frame, it spares a battle's thousands of nodes an
/// allocation each time.
struct DrawList {
  std::vector<PlacedNode> gathered;
  /// The result: where in `gathered` each node is, in order. Sorting these rather than the nodes moves less.
  std::vector<int> sorted;
  std::vector<int> places;
};

/// Which nodes a walk in draw order gathers.
enum class Gather { All, Drawing };

/// `root` and the active world nodes below it, from back to front, by `list.sorted`. `outer` is the space that `root`
/// stands in. Gather::Drawing leaves out the nodes known to draw nothing, though not their children.
void InDrawOrder(const Node& root, const Transform& outer, DrawList& list, Gather gather = Gather::All);
std::vector<PlacedNode> InDrawOrder(const Node& root, const Transform& outer = {});

}  // namespace sf
