#pragma once

#include <cstdint>

namespace sf {

/// 2^64 divided by the golden ratio, made odd. Adding it steps through all 64-bit values in an order that looks random,
/// and multiplying by it spreads a key's low bits into the high ones (Fibonacci hashing), so that the top bits of the
/// product pick a slot well.
inline constexpr uint64_t kGoldenRatio64 = 0x9e3779b97f4a7c15;

}  // namespace sf
