/*
 * Moves a shown number towards its target by a fixed stride, without passing it.
 */
#include "foundation/profile/displayed_counter.h"

#include <algorithm>
#include <cstdint>

namespace sf {
namespace {

constexpr int kStridesPerWalk = 50;

}  // namespace

void DisplayedCounter::WalkTo(int target) {
  target_ = target;
  // From 0 to 1000 the stride is 20. Below 100 it is 1, since 0 would never arrive. The 64-bit
  // difference can't overflow.
  stride_ = std::max(1, static_cast<int>(std::abs(int64_t{target} - shown_) / kStridesPerWalk));
  Step();
}

void DisplayedCounter::Step() {
  shown_ += static_cast<int>(std::clamp<int64_t>(int64_t{target_} - shown_, -stride_, stride_));
}

}  // namespace sf
