#pragma once

#include <span>

#include "engine/core/random.h"

namespace sf {

/// A whole number from `low` to `high`, both included.
inline int RandomInclusive(int low, int high) { return Random::Range(low, high + 1); }

/// An index drawn in proportion to its weight; 0 if all weights are 0.
int LoadRandomByWeight(std::span<const float> weights);

}  // namespace sf
