/*
 * Advances time by fixed frames and plays tasks and tweens from two lists in starting order. While
 * a list is being run, entries may be appended or end but none is erased; FreeEnded removes them
 * in a separate step.
 */
#include "engine/core/scheduler.h"

#include "engine/core/engine.h"

namespace sf {
namespace {

constexpr double kExactStep = 1.0 / Time::kFramesPerSecond;

}  // namespace

float Time::Delta() { return static_cast<float>(Engine::Current().Schedule().clocks.gameDelta); }
double Time::Now() { return Engine::Current().Schedule().clocks.gameTime; }
// Derived from the frame count, so no rounding error builds up: frame 90 is 1.5 seconds.
double Time::RealNow() { return static_cast<double>(Frame()) / kFramesPerSecond; }
int64_t Time::Frame() { return Engine::Current().Schedule().clocks.frame; }
float Time::Scale() { return Engine::Current().Schedule().clocks.scale; }
void Time::SetScale(float scale) { Engine::Current().Schedule().clocks.scale = std::max(scale, 0.0f); }

void Scheduler::AdvanceClocks() {
  ++clocks.frame;
  clocks.gameDelta = kExactStep * clocks.scale;
  clocks.gameTime += clocks.gameDelta;
}

TweenState* Scheduler::AddTween(Lease lease, float seconds) {
  TweenState* tween = tweens_.emplace_back(std::make_unique<TweenState>(lease, std::max(seconds, 0.0f))).get();
  // A tween made in frame 10 first moves in frame 11, even if it was made while RunTweens is going
  // through the list.
  tween->firstFrame = clocks.frame + 1;
  return tween;
}

std::unique_ptr<TweenState> Scheduler::Release(TweenState* tween) {
  // The search starts at the back, where new tweens are. The emptied slot stays as null, which
  // keeps RunTweens' indices valid and makes a second Release return null.
  const auto place = std::ranges::find(tweens_.rbegin(), tweens_.rend(), tween, &std::unique_ptr<TweenState>::get);
  return place == tweens_.rend() ? nullptr : std::move(*place);
}

void Scheduler::RunTasks() {
  // Indexing, with the size read anew each time, allows a resumed task to start others.
  for (size_t i = 0; i < tasks_.size(); ++i) tasks_[i]->ResumeIfDue();
}

void Scheduler::RunTweens() {
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenState* tween = tweens_[i].get();
    if (!tween || !tween->IsRunning() || tween->paused || clocks.frame < tween->firstFrame) continue;
    tween->elapsed += tween->realTime ? kExactStep : clocks.gameDelta;
    tween->PlayTo(tween->elapsed, *tween);
  }
}

void Scheduler::FreeEnded() {
  std::erase_if(tweens_, [](const auto& tween) { return !tween || tween->finished || !tween->IsRunning(); });
  std::erase_if(tasks_, [](TaskPromise* task) {
    if (task->IsRunning()) return false;
    // A task may have ended through its lease alone; Stop passes that on to its subtask before the
    // coroutine is destroyed.
    task->Stop();
    task->Free();
    return true;
  });
}

void Scheduler::Clear() {
  for (TaskPromise* task : std::exchange(tasks_, {})) task->Free();
  tweens_.clear();
}

}  // namespace sf
