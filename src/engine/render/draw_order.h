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

/// `root` and the active world nodes below it, from back to front. `outer` is the space that `root` stands in.
std::vector<PlacedNode> InDrawOrder(const Node& root, const Transform& outer = {});

}  // namespace sf
