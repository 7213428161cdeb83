#include "battle/camera/screen_mngr.h"
#include "battle/director/game_manager.h"
#include "engine/platform/counters.h"
#include "playtest/battles.h"
#include "playtest/bench.h"

namespace sf::playtest {
namespace {

constexpr int kLevelIndex = 5;
constexpr int kSize = 200;
constexpr Vec2 kScreen{1280, 720};
constexpr int kWarmUpFrames = 300;
constexpr int kFrames = 600;

/// A battle of two full armies drawn at a laptop's size, in real time until the driver has drawn it. The floor is
/// the same frame's triangles handed to the driver once more, as they stand: what drawing would cost if posing,
/// sorting and batching were free. Each frame is timed right beside its floor, so that a busy machine weighs on both.
const Benchmark kFrame("frame", [](Driver& driver) {
  Service<Screen>().size = kScreen;
  EnterArena(driver, kLevelIndex);
  ScreenMngr::Instance()->MoveToAPoint(0);
  Renderer& renderer = driver.GetRenderer();
  std::vector<double> frames, floors, ratios;
  for (int i = 0; i < kWarmUpFrames + kFrames; ++i) {
    FillRanks(false, kSize);
    FillRanks(true, kSize);
    driver.Step();
    const double start = WallMilliseconds();
    renderer.BuildFrame();
    renderer.Present();
    const double built = WallMilliseconds();
    renderer.Present();
    const double floor = WallMilliseconds() - built;
    if (i < kWarmUpFrames) continue;
    frames.push_back(built - start);
    floors.push_back(floor);
    ratios.push_back((built - start) / floor);
  }
  if (!Battle().isPlaying) Fail("The battle stood still while it was being drawn");

  Report(fmt::format("frame_ms_{}", kSize), Timings(frames).Median());
  Report(fmt::format("floor_ms_{}", kSize), Timings(floors).Median());
  Report(fmt::format("frame_ratio_{}", kSize), Timings(ratios).Median());
  Report(fmt::format("frame_triangles_{}", kSize), Service<FrameCounters>().triangles);
});

}  // namespace
}  // namespace sf::playtest
