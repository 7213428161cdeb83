#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/core/task.h"

namespace sf {

/// A running tween, sequence or delayed call.
struct TweenState final : Object {
  struct Step {
    double start;
    std::unique_ptr<TweenState> tween;
  };

  TweenState(Lease ownerLease, double seconds) : lease(ownerLease), duration(seconds) {}

  bool IsRunning() const { return IsAlive() && lease.Owner(); }
  void Kill() { EndLife(); }
  /// The time from its start to its end; an endless tween counts one pass.
  double Span() const { return delay + duration * std::max(passes, 1); }
  /// Plays up to `time` after its start. It goes on only while `root`, the outermost sequence, runs.
  void PlayTo(double time, const TweenState& root);

  Lease lease;
  double duration;
  double delay = 0;
  int passes = 1;
  LoopMode loopMode = LoopMode::Restart;
  bool realTime = false;
  bool paused = false;
  Action begin;                      // reads the value to start from
  std::function<void(float)> apply;  // is given the share of the pass
  Action onUpdate;
  Action onComplete;
  std::vector<Step> steps;
  double lastAppendStart = 0;

  int64_t firstFrame = 0;
  double elapsed = 0;
  int pass = 0;
  bool begun = false;
  bool finished = false;

 private:
  void PlayPass(double time, const TweenState& root);
  void ShowBackwards(double time);
  void Rewind();
};

/// Keeps the clocks, and runs the tasks and tweens in the order they were started.
class Scheduler {
 public:
  struct Clocks {
    int64_t frame = 0;
    double gameTime = 0;
    double gameDelta = 0;
    float scale = 1;
  };

  ~Scheduler() { Clear(); }

  void Add(TaskPromise* task) { tasks_.push_back(task); }
  TweenState* AddTween(Lease lease, float seconds);
  /// Hands a tween over to a sequence. Null if it is part of one already.
  std::unique_ptr<TweenState> Release(TweenState* tween);

  void AdvanceClocks();
  void RunTasks();
  void RunTweens();
  void FreeEnded();
  void Clear();

  Clocks clocks;

 private:
  std::vector<TaskPromise*> tasks_;
  std::vector<std::unique_ptr<TweenState>> tweens_;
};

}  // namespace sf
