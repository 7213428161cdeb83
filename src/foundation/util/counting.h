#pragma once

#include "engine/core/format.h"
#include "engine/core/node.h"

namespace sf {

/// Counts evenly from one whole number to another, in game time. The last value shown is exactly `to`.
inline Tween ChangeValueInt(Node& owner, int from, int to, float seconds, std::function<void(int)> show) {
  const auto step = [=](float share) { show(RoundToInt(std::lerp(from, to, double{share}))); };
  return owner.TweenValue(0, 1, seconds, step, Ease::Linear);
}

}  // namespace sf
