#include "engine/core/engine.h"
#include "foundation/storage/keys.h"
#include "playtest/battles.h"
#include "playtest/bench.h"
#include "playtest/menus.h"

namespace sf::playtest {
namespace {

constexpr float kLongestLoad = 20;
constexpr int kHubFrames = 600;

/// A frame as a window makes it: a step, and the picture drawn to the end.
void DrawnFrame(Driver& driver) {
  driver.Step();
  Renderer& renderer = driver.GetRenderer();
  renderer.BuildFrame();
  renderer.Present();
}

/// Runs drawn frames until the scene is another, and gives the real time of the frame that changed it: the load and the
/// new scene's first picture, which is all that the player waits for.
double TimeSceneChange(Driver& driver) {
  const std::string before = SceneName();
  for (int frame = 0; frame < kLongestLoad * Time::kFramesPerSecond; ++frame) {
    const double start = WallMilliseconds();
    DrawnFrame(driver);
    if (SceneName() != before) return WallMilliseconds() - start;
  }
  Fail("The scene {} did not give way in {} seconds", before, kLongestLoad);
}

/// A returning player's launch, from a new engine to the first picture, and on through the hub, a battle, the campaign
/// map and the hub again.
const Benchmark kLaunch("launch", [](Driver& driver) {
  BecomeReturningPlayer();
  driver.Start();
  Renderer& renderer = driver.GetRenderer();
  renderer.BuildFrame();
  renderer.Present();
  Report("first_frame_ms",
         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - driver.PoweredOn()).count());

  std::map<std::string, double> loads;
  const auto timeLoad = [&] {
    const double milliseconds = TimeSceneChange(driver);
    double& slowest = loads[SceneName()];
    slowest = std::max(slowest, milliseconds);
  };
  timeLoad();  // the hub, once the loading screen has had its time
  driver.Wait(2);
  const Timings hub(kHubFrames, [&] {
    driver.Step();
    renderer.BuildFrame();
  });

  RequestBattle(PLAYER_STATUS::PLAYING_STORY, 4);
  timeLoad();
  driver.Wait(3);
  LoadScene(Const::SCENE_SELECTLEVEL);
  timeLoad();
  driver.Wait(1);
  LoadScene(Const::SCENE_HOME);
  timeLoad();

  for (const auto& [scene, milliseconds] : loads) Report(fmt::format("scene_load_ms_{}", scene), milliseconds);
  Report("scene_load_ms", std::ranges::max(loads | std::views::values));
  Report("hub_step_ms", hub.Median());
  Report("hub_step_p99_ms", hub.Percentile(99));
});

}  // namespace
}  // namespace sf::playtest
