/*
 * Checks the engine against a real window and the frame pacer against simulated displays. The
 * window test runs a whole game loop and steers it from outside with xdotool, while the pacer test
 * needs no window because it passes in the time itself.
 */
#include "engine/platform/window.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/platform/frame_pacer.h"
#include "engine/ui/view.h"
#include "support/window_sandbox.h"

namespace sf {
namespace {

TEST(Window, ARealClickPressesAButtonAfterAResize) {
  const WindowSandbox sandbox;

  Vec2 sizeWhenTapped;
  const int exitCode = RunInWindow("Clickme", [&](Engine& engine) {
    Canvas* canvas = Scene().Add<Canvas>();
    canvas->Append(ui::Make<Button>().Size(200).At(kBottomRight).OnTap(canvas, [&] {
      sizeWhenTapped = Service<Screen>().size;
      engine.RequestQuit();
    }));
    const auto xdotool = [](const char* action) {
      EXPECT_EQ(std::system(fmt::format("xdotool search --name Clickme {}", action).c_str()), 0);
    };
    canvas->After(0.2f, [=] { xdotool("windowsize 800 360"); });
    // The point is 20 pixels from the right and bottom edges of the resized window, so the click
    // meets the button only if the layout has followed the new size.
    canvas->After(1, [=] { xdotool("mousemove --window %1 780 340 click 1"); });
    // Ends the run if the click never lands; the size check below then fails instead of the test
    // hanging.
    canvas->After(20, [&] { engine.RequestQuit(); });
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(sizeWhenTapped, Vec2(800, 360));
  EXPECT_TRUE(std::filesystem::exists(sandbox.UserData() / "Clickme/save.db"));
}

TEST(FramePacer, KeepsSixtyStepsASecondOnAnyDisplayAndForgetsALongStall) {
  using namespace std::chrono_literals;
  for (const auto refresh : {6'944us, 16'683us, 20'000us, 33'333us}) {
    FramePacer::Clock::time_point now;
    FramePacer pacer(now);
    int steps = 0;
    while (now.time_since_epoch() < 10s) {
      now = std::max(now, pacer.Due());
      steps += pacer.TakeSteps(now);
      // Moves on to the next refresh: with one every 6'944us, a time of 16'667us becomes 20'832us.
      now += refresh - now.time_since_epoch() % refresh;
    }
    EXPECT_NEAR(steps, 600, 2) << refresh.count();
    // A minute would be 3600 steps; the pacer gives kMaxSteps and puts the next one after the
    // stall, so the rest is dropped.
    EXPECT_EQ(pacer.TakeSteps(now + 1min), FramePacer::kMaxSteps);
    EXPECT_GT(pacer.Due(), now + 1min);
  }
}

}  // namespace
}  // namespace sf
