/*
 * Runs tasks, tweens and delayed calls on one node and checks when they act and what ends them. A
 * test starts the work, moves time on with Step or RunFor and then reads the node or a counter.
 * The two coroutines only count their passes, so the count shows how often a task woke before it
 * was stopped.
 */
#include "support/engine_test.h"

namespace sf {
namespace {

Task CountAfter(Node&, Wait wait, int* count) {
  for (;;) {
    co_await Wait(wait);
    ++*count;
  }
}

Task CountInSubtask(Node& owner, int* count) { co_await CountAfter(owner, NextFrame(), count); }

struct Timing : EngineTest {
  Node* node = Scene().Add();
};

TEST_F(Timing, WaitsEndOnTheFrameByTheirOwnClock) {
  int game = 0, real = 0;
  CountAfter(*node, Seconds(0.1f), &game);
  CountAfter(*node, RealSeconds(0.1f), &real);
  RunFor(100);
  EXPECT_EQ(game, 1000);
  // RunFor takes unscaled seconds: at scale 2 one of them holds 20 game waits of 0.1 but still 10
  // real ones.
  for (const auto& [scale, passes] : {std::pair{2.0f, 20}, {0.0f, 0}}) {
    game = real = 0;
    Time::SetScale(scale);
    RunFor(1);
    EXPECT_EQ(game, passes);
    EXPECT_EQ(real, 10);
  }
}

TEST_F(Timing, HidingEndsTasksButNotTweens) {
  int count = 0;
  // The task is owned by a child, so hiding the parent has to reach down to it, and showing the
  // parent again must not revive it.
  const Task task = CountAfter(*node->Add(), NextFrame(), &count);
  node->MoveXTo(10, 1);
  node->SetActive(false);
  node->SetActive(true);
  node->SetActive(false);
  RunFor(1);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(count, 0);
  EXPECT_EQ(node->position.x, 10);
}

TEST_F(Timing, StoppingATaskStopsTheOneItWaitsFor) {
  int count = 0;
  const Task task = CountInSubtask(*node, &count);
  Step(3);
  task.Stop();
  Step(3);
  EXPECT_EQ(count, 3);
}

TEST_F(Timing, ASequenceStartsEachStepFromWhereTheLastEnded) {
  int calls = 0;
  const Tween sequence = node->Sequence()
                             .Append(node->MoveXTo(10, 1, Ease::Linear))
                             .Join(node->FadeTo(0, 0.5f))
                             .Wait(1)
                             .Call([&] { ++calls; })
                             .Append(node->MoveXTo(20, 1, Ease::Linear))
                             .Loops(2, LoopMode::Yoyo);
  // The durations add up. One pass takes 3 seconds, so the sample at 3.5 finds x on its way back
  // from 20, at 15, and the last one, at 6, finds it at 0.
  for (const auto& [seconds, x] : {std::pair{0.5f, 5.0f}, {1, 10}, {1, 15}, {1, 15}, {2, 5}, {0.5f, 0}}) {
    RunFor(seconds);
    EXPECT_NEAR(node->position.x, x, 1e-3);
  }
  EXPECT_FALSE(sequence.IsRunning());
  EXPECT_EQ(node->alpha, 1);
  // The way back passes the call again without running it.
  EXPECT_EQ(calls, 1);
}

TEST_F(Timing, OverlappingPunchesLeaveNoTrace) {
  node->PunchScale(0.3f, 0.4f);
  RunFor(0.1f);
  EXPECT_GT(node->scale.x, 1.1f);
  // Starts while the scale is above 1.1, which must not be taken for the size to return to.
  node->PunchScale(0.3f, 0.4f);
  RunFor(1);
  EXPECT_NEAR(node->scale.x, 1, 1e-5);
}

TEST_F(Timing, KillingTweensSparesDelayedCalls) {
  std::string done;
  node->MoveXTo(1, 1).OnComplete([&] { done += "tween"; });
  node->After(1, [&] { done += "call"; });
  node->KillTweens();
  RunFor(1);
  EXPECT_EQ(done, "call");
}

}  // namespace
}  // namespace sf
