/*
 * Presses at two points of a paused game and counts the particle bursts that are playing. They
 * must wait while time stands still and run out once it goes on.
 */
#include "battle/controls/touch_effect_manager.h"
#include "engine/platform/input.h"
#include "engine/render/particles.h"
#include "support/engine_test.h"

namespace sf {
namespace {

using TouchEffect = EngineTest;

TEST_F(TouchEffect, APressOnAPausedGameKeepsItsBurstUntilPlayGoesOn) {
  const TouchEffectManager& effects = *Persistent().Add<TouchEffectManager>();
  const auto showing = [&] { return std::ranges::count_if(effects.FindAll<Particles>(), &Particles::IsPlaying); };
  Time::SetScale(0);
  for (const Vec2& point : {Vec2(300, 200), Vec2(900, 700)}) {
    Service<Input>().Press(0, point);
    Step();
    Service<Input>().Release(0, point);
    Step();
  }
  // Two seconds pass with the scale at zero, so neither burst may age.
  RunFor(2);
  EXPECT_EQ(showing(), 2);

  Time::SetScale(1);
  RunFor(0.5f);
  EXPECT_EQ(showing(), 0);
}

}  // namespace
}  // namespace sf
