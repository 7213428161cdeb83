#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace sf {

/// Four floats side by side, which the processor works on in one step. A battle's frame puts together tens of
/// thousands of transforms and places some ten thousand sprites, which take far fewer steps so than a float at a time.
/// The lanes hold two points or vectors, the low pair and the high pair:
///
///     a transform's axes        [x.x  x.y   | y.x  y.y  ]    (Pair(xAxis, yAxis))
///     a point twice over        [o.x  o.y   | o.x  o.y  ]    (Twice(origin))
///     an upright rectangle      [min.x min.y | max.x max.y]  (Pair(min, max))
///
/// Each lane is rounded as the float alone would be, so that the lanes give the same bits as Vec2 does, part by part.
/// That holds only because cmake/toolchain.cmake builds with -ffp-contract=off: a multiply and an add fused into one
/// step round once where Vec2 rounds twice, and the compiler would fuse them in some places and not in others.
using Lanes = float __attribute__((vector_size(16)));
/// What comparing lanes gives: all bits set in the lanes where it holds, none in the others.
using LaneMask = int32_t __attribute__((vector_size(16)));

// All of them are built into their callers, which are the frame's hot paths: a call apiece costs more than the work.

[[gnu::always_inline]] inline Lanes Pair(glm::vec2 low, glm::vec2 high) { return Lanes{low.x, low.y, high.x, high.y}; }
[[gnu::always_inline]] inline Lanes Twice(glm::vec2 both) { return Pair(both, both); }
[[gnu::always_inline]] inline glm::vec2 Low(Lanes lanes) { return {lanes[0], lanes[1]}; }
[[gnu::always_inline]] inline glm::vec2 High(Lanes lanes) { return {lanes[2], lanes[3]}; }

/// [b | a] of [a | b].
[[gnu::always_inline]] inline Lanes Swapped(Lanes lanes) { return __builtin_shufflevector(lanes, lanes, 2, 3, 0, 1); }
/// [b | b] of [a | b].
[[gnu::always_inline]] inline Lanes HighTwice(Lanes lanes) { return __builtin_shufflevector(lanes, lanes, 2, 3, 2, 3); }
/// [a.low | b.low].
[[gnu::always_inline]] inline Lanes Lows(Lanes a, Lanes b) { return __builtin_shufflevector(a, b, 0, 1, 4, 5); }
/// [a.high | b.high].
[[gnu::always_inline]] inline Lanes Highs(Lanes a, Lanes b) { return __builtin_shufflevector(a, b, 2, 3, 6, 7); }
/// [low.low | high.high]: of a rectangle's center less and plus its half size, its min and max.
[[gnu::always_inline]] inline Lanes LowHigh(Lanes low, Lanes high) {
  return __builtin_shufflevector(low, high, 0, 1, 6, 7);
}
/// Each pair added to the other, [a + b | b + a], as Vec2 adds them.
[[gnu::always_inline]] inline Lanes PairSum(Lanes lanes) { return lanes + Swapped(lanes); }

[[gnu::always_inline]] inline Lanes Abs(Lanes lanes) {
  // The sign bit cleared, as std::fabs does.
  using Bits = uint32_t __attribute__((vector_size(16)));
  return reinterpret_cast<Lanes>(reinterpret_cast<Bits>(lanes) & 0x7fffffffu);
}

/// Whether a comparison holds in all four lanes.
[[gnu::always_inline]] inline bool All(LaneMask mask) {
  // All bits set in both halves, tested as two 64-bit words: no branch, and no instruction of one processor only.
  using Halves = uint64_t __attribute__((vector_size(16)));
  const auto halves = reinterpret_cast<Halves>(mask);
  return (halves[0] & halves[1]) == ~uint64_t{0};
}

/// Both pairs of `vectors` mapped as Transform::ApplyToVector maps one, by the transform whose x axis `along` holds
/// twice over, and its y axis `across`: of a transform's axes, those of the product.
[[gnu::always_inline]] inline Lanes ApplyToVectors(Lanes along, Lanes across, Lanes vectors) {
  return along * __builtin_shufflevector(vectors, vectors, 0, 0, 2, 2) +
         across * __builtin_shufflevector(vectors, vectors, 1, 1, 3, 3);
}

}  // namespace sf
