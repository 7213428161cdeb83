#pragma once

#include "engine/core/handle.h"

namespace sf {

struct TweenState;

enum class LoopMode { Restart, Yoyo };
inline constexpr int kForever = -1;

/// Refers to a change over time, as started by Node::MoveTo and its kin. The change runs whether or not this is kept,
/// also while its owner is hidden, and ends with its owner. On a tween that has ended, every operation does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenState* state);

  /// Waits first. The value to start from is read when the wait is over.
  Tween Delay(float seconds) const;
  /// Plays `passes` times in all, or kForever.
  Tween Loops(int passes, LoopMode mode = LoopMode::Restart) const;
  /// Ignores the time scale, and so runs in a pause. A sequence's choice holds for its steps.
  Tween RealTime(bool real = true) const;
  Tween OnUpdate(Action action) const;
  /// Called at the natural end only.
  Tween OnComplete(Action action) const;

  // For a Node::Sequence, in the frame it is made in.
  /// Plays `step` after everything so far.
  Tween Append(Tween step) const;
  /// Plays `step` together with the last one appended.
  Tween Join(Tween step) const;
  Tween Insert(float atSeconds, Tween step) const;
  Tween Wait(float seconds) const;
  Tween Call(Action action) const;

  bool IsRunning() const;
  void SetPaused(bool paused) const;
  /// Stops where it is.
  void Kill() const;
  /// Jumps to the end, with the callbacks on the way. An endless tween is killed.
  void Complete() const;

 private:
  Handle<TweenState> state_;
};

}  // namespace sf
