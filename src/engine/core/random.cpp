/*
 * Steps a 64-bit state by a constant and scrambles the result, so a seed fixes the whole sequence.
 * The shared source is an engine service seeded from the configuration.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"
#include "engine/core/hash.h"

namespace sf {
namespace {

struct GameRandom : RandomSource {
  GameRandom() : RandomSource(Engine::Current().Config().seed) {}
};

}  // namespace

// SplitMix64.
uint64_t RandomSource::Next() {
  uint64_t bits = state_ += kGoldenRatio64;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

RandomSource& Random::Source() { return Service<GameRandom>(); }

}  // namespace sf
