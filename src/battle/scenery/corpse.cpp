/*
 * Runs a corpse's whole life as one coroutine, from setting up its picture to despawning it.
 */
#include "battle/scenery/corpse.h"

#include "engine/core/format.h"
#include "engine/core/random.h"

namespace sf {
namespace {

constexpr float kFullSizeZScale = 7;
constexpr float kFadeSeconds = 1;
constexpr float kShortestLife = 5;
constexpr float kLongestLife = 15;

}  // namespace

Task Corpse::Enable(int spriteType, float zScale) {
  image = Format("field/corpse_{0}", spriteType);
  // The quotient is truncated before it is doubled, so the order is even: 4 gives 2.5, then 2,
  // then 4.
  order = 2 * static_cast<int>(10 / zScale);
  scale = Vec2(zScale / kFullSizeZScale);
  alpha = 0;
  co_await FadeTo(1, kFadeSeconds);
  co_await Seconds(Random::Range(kShortestLife, kLongestLife) - kFadeSeconds);
  co_await FadeTo(0, kFadeSeconds);
  Despawn();
}

}  // namespace sf
