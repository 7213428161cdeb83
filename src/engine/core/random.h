#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace sf {

/// A small generator that gives the same numbers on every machine.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  /// From 0 up to, but without, 1.
  float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
  /// From `low` up to, but without, `high`; `low` if the range is empty.
  int Range(int low, int high) { return high > low ? static_cast<int>(low + Next() % (int64_t{high} - low)) : low; }
  float Range(float low, float high) { return low + (high - low) * Value(); }

 private:
  uint64_t state_;
};

/// The game's one source of chance, seeded at launch. What is only for show (particles) uses a RandomSource of its own.
namespace Random {

RandomSource& Source();
inline float Value() { return Source().Value(); }
/// From `low` up to, but without, `high`.
inline int Range(int low, int high) { return Source().Range(low, high); }
inline float Range(float low, float high) { return Source().Range(low, high); }
inline bool Chance(float probability) { return Value() < probability; }

/// Any one element of a list that is not empty.
decltype(auto) Pick(auto&& list) { return std::begin(list)[Range(0, static_cast<int>(std::size(list)))]; }

void Shuffle(auto& list) {
  for (int left = static_cast<int>(std::size(list)); left > 1; --left) std::swap(list[left - 1], list[Range(0, left)]);
}

}  // namespace Random
}  // namespace sf
