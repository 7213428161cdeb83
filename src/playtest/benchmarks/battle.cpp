#include "battle/camera/screen_mngr.h"
#include "battle/director/game_manager.h"
#include "engine/platform/counters.h"
#include "playtest/battles.h"
#include "playtest/bench.h"

namespace sf::playtest {
namespace {

constexpr int kLevelIndex = 5;
constexpr int kWarmUpFrames = 600;
constexpr int kFrames = 1200;

/// Two mixed armies fight in full view. Their losses are made good in every frame, as part of what is timed.
void Fight(Driver& driver, int size) {
  EnterArena(driver, kLevelIndex);
  ScreenMngr::Instance()->MoveToAPoint(0);
  int drawCalls = 0;
  int replaced = 0;
  const auto frame = [&] {
    replaced += FillRanks(false, size) + FillRanks(true, size);
    driver.Step();
    driver.GetRenderer().BuildFrame();
    drawCalls = std::max<int>(drawCalls, Service<FrameCounters>().drawCalls);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  replaced = 0;
  const Timings frames(kFrames, frame);
  if (!Battle().isPlaying) Fail("The battle stood still while it was being timed");
  // Armies that stand apart would be timed cheaply.
  if (replaced == 0) Fail("Nobody fell while {} a side were being timed", size);

  Report(fmt::format("step_ms_{}", size), frames.Median());
  Report(fmt::format("step_p99_ms_{}", size), frames.Percentile(99));
  Report(fmt::format("draw_calls_{}", size), drawCalls);
  Report(fmt::format("fallen_{}", size), replaced);
}

const Benchmark kBattle("battle", [](Driver& driver) {
  for (int size : {50, 100, 200, 400}) Fight(driver, size);
  Report("rss_mb", ResidentBytes() / 1e6);
});

}  // namespace
}  // namespace sf::playtest
