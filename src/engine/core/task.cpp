/*
 * Connects coroutines to the scheduler. Each `co_await` becomes a Wait whose deadlines and
 * condition are stored in the promise, and ResumeIfDue checks them once a frame.
 */
#include "engine/core/task.h"

#include "engine/core/engine.h"
#include "engine/core/scheduler.h"

namespace sf {

// The lease remembers the node's counter for its kind; raising that counter ends all such leases
// at once.
Lease::Lease(Node* owner, Kind kind) : owner_(owner), kind_(kind), epoch_(owner->epochs_[kind]) {}

Task::Task(TaskPromise* promise) : promise_(promise) {}

bool Task::IsRunning() const { return promise_ && promise_->IsRunning(); }

void Task::Stop() const {
  if (promise_) promise_->Stop();
}

Task TaskPromise::get_return_object() {
  Service<Scheduler>().Add(this);
  waitingSinceFrame_ = Time::Frame();
  return Task(this);
}

TaskPromise::Awaiter TaskPromise::await_transform(Wait wait) {
  waitingSinceFrame_ = Time::Frame();
  // Summed frame times may fall just short of a deadline; the tolerance keeps that from costing an
  // extra frame.
  gameDeadline_ = Time::Now() + wait.gameSeconds - Time::kTolerance;
  realDeadline_ = Time::RealNow() + wait.realSeconds - Time::kTolerance;
  condition_ = std::move(wait.condition);
  // Without a condition it always suspends. A stopped task suspends too, even if its condition
  // holds, and is not resumed.
  return Awaiter(IsRunning() && condition_ && condition_());
}

TaskPromise::Awaiter TaskPromise::await_transform(Tween tween) {
  return await_transform(Until([tween] { return !tween.IsRunning(); }));
}

TaskPromise::Awaiter TaskPromise::await_transform(const Task& other) {
  return await_transform(Until([other] { return !other.IsRunning(); }));
}

TaskPromise::Awaiter TaskPromise::await_transform(Task&& subtask) {
  // Kept so that Stop can reach the subtask.
  subtask_ = subtask;
  return await_transform(subtask_);
}

void TaskPromise::Stop() {
  EndLife();
  subtask_.Stop();
}

void TaskPromise::ResumeIfDue() {
  if (!IsRunning() || Time::Frame() == waitingSinceFrame_) return;
  if (!lease_.Owner()->IsActiveInTree()) return Stop();
  if (Time::Now() < gameDeadline_ || Time::RealNow() < realDeadline_ || (condition_ && !condition_())) return;
  std::coroutine_handle<TaskPromise>::from_promise(*this).resume();
}

}  // namespace sf
