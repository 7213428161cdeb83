/*
 * Draws a weighted index by finding a random number's place among the running sums of the weights.
 */
#include "foundation/util/draws.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace sf {

int LoadRandomByWeight(std::span<const float> weights) {
  if (weights.empty()) return 0;
  std::vector<float> sums(weights.size());
  std::partial_sum(weights.begin(), weights.end(), sums.begin());
  const float drawn = Random::Range(0.0f, sums.back());
  // Weights 1 and 3 give sums 1 and 4, so a draw of 2.5 gives index 1. The search leaves out the
  // last sum, which keeps the result within the list.
  return static_cast<int>(std::lower_bound(sums.begin(), sums.end() - 1, drawn) - sums.begin());
}

}  // namespace sf
