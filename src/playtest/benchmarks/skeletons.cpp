/*
 * Measures what a crowded scene costs by filling it with looping walkers and timing a step plus
 * the building of a frame. Driver setup and walker creation stay outside the timed part, and so
 * does presenting the picture.
 */
#include "engine/anim/skeleton.h"
#include "engine/core/random.h"
#include "engine/platform/counters.h"
#include "engine/render/camera.h"
#include "playtest/bench.h"

namespace sf::playtest {
namespace {

constexpr int kSkeletons = 400;
constexpr int kFrames = 600;
constexpr float kBattleScale = 0.24f;

void AddWalker(const std::string& skin, std::string_view walk) {
  Skeleton* skeleton = Scene().Add<Skeleton>("army/units_0");
  skeleton->SetSkins({"skin_base", "sd1", skin});
  skeleton->position = {Random::Range(-8.0f, 8.0f), Random::Range(-4.0f, 3.0f)};
  skeleton->scale = Vec2(kBattleScale);
  // Sorts walkers by height: y = -4 gives order 400 and y = 3 gives -300, so a lower y has the
  // higher order.
  skeleton->order = static_cast<int>(-100 * skeleton->position.y);
  skeleton->Loop(walk);
  // Random phases keep the walkers from all posing the same moment of the walk.
  skeleton->SetTrackTime(Random::Range(0.0f, skeleton->Duration(walk)));
}

/// Stepping, posing and batching a crowd of soldiers who are all in view.
const Benchmark kCrowd("skeletons", [](Driver& driver) {
  Scene().Add<Camera>();
  // Each round adds two walkers, so kSkeletons must be even for the crowd to match the divisor
  // below.
  for (int i = 0; i < kSkeletons / 2; ++i) {
    AddWalker("Skins/GOLD/SWORD", "Swordman/walk");
    AddWalker("Skins/DRAGON/SPEAR", "Spearman/walk");
  }
  const Timings frames(kFrames, [&] {
    driver.Step();
    driver.GetRenderer().BuildFrame();
  });
  const FrameCounters& counters = Service<FrameCounters>();
  Report("skeletons_400_ms", frames.Median());
  Report("skeletons_400_draw_calls", counters.drawCalls);
  Report("skeletons_400_parts_each", counters.triangles / 2.0 / kSkeletons);
});

}  // namespace
}  // namespace sf::playtest
