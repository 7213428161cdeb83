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

/// The slowest of the frames in which both armies first take the field, against the usual one among them: a picture that
/// is rasterised, or a file that is read, only when a soldier first shows would stall the fight. Only stepping and
/// building count, as the driver's drawing of the triangles varies too much on a busy machine to show a stall.
const Benchmark kFirstSight("stall", [](Driver& driver) {
  constexpr int kArmy = 40;
  constexpr int kFramesBefore = 30;
  constexpr int kFramesAfter = 120;
  Service<Screen>().size = kScreen;
  EnterArena(driver, kLevelIndex);
  ScreenMngr::Instance()->MoveToAPoint(0);
  Renderer& renderer = driver.GetRenderer();
  const auto frame = [&] {
    const double start = WallMilliseconds();
    driver.Step();
    renderer.BuildFrame();
    const double built = WallMilliseconds();
    renderer.Present();
    return built - start;
  };
  for (int i = 0; i < kFramesBefore; ++i) frame();
  FillRanks(false, kArmy);
  FillRanks(true, kArmy);
  std::vector<double> after;
  for (int i = 0; i < kFramesAfter; ++i) after.push_back(frame());
  const Timings frames(after);
  Report("stall_ms", frames.Percentile(100) - frames.Median());
});

}  // namespace
}  // namespace sf::playtest
