/*
 * Plays tweens and nested sequences, and builds them through the Tween handle. PlayTo takes the
 * time since the start, works out the pass and hands the rest to PlayPass, which applies the value
 * and plays the steps, each through its own PlayTo. Steps belong to their sequence, so the
 * scheduler drives only the outermost tween. The handle's methods do nothing once its state is
 * gone.
 */
#include "engine/core/tween.h"

#include <ranges>

#include "engine/core/engine.h"
#include "engine/core/scheduler.h"

namespace sf {

void TweenState::PlayTo(double time, const TweenState& root) {
  // Asked again after callbacks, since each of them may kill this tween, its owner or the
  // outermost sequence.
  const auto mayGoOn = [&] { return IsRunning() && (&root == this || root.IsRunning()); };
  time -= delay;
  if (finished || time < -Time::kTolerance || !mayGoOn()) return;
  if (!std::exchange(begun, true) && begin) begin();

  // For 3 passes of 0.5 s, a time of 1.2 gives 2 passes done: both are played to their end, then
  // the third is shown at 0.2. At 1.5 all 3 are done, and the last is shown at its full duration.
  const int passesDone = duration > 0 ? static_cast<int>((time + Time::kTolerance) / duration) : 0;
  const bool atEnd = duration == 0 || (passes != kForever && passesDone >= passes);
  for (const int target = atEnd ? passes - 1 : passesDone; pass < target && mayGoOn(); ++pass) {
    PlayPass(duration, root);
    for (Step& step : steps) step.tween->Rewind();
  }
  if (mayGoOn()) PlayPass(atEnd ? duration : time - pass * duration, root);
  if (mayGoOn() && onUpdate) onUpdate();
  if (!atEnd || !mayGoOn()) return;
  // Set before the callback, which therefore sees the tween as ended and cannot complete it twice.
  finished = true;
  if (onComplete) onComplete();
}

void TweenState::PlayPass(double time, const TweenState& root) {
  if (loopMode == LoopMode::Yoyo && pass % 2 == 1) return ShowBackwards(duration - time);
  if (apply) apply(duration > 0 ? Clamp01(static_cast<float>(time / duration)) : 1);
  // Steps that are not yet due get a negative time, and PlayTo ignores them.
  for (size_t i = 0; i < steps.size(); ++i) steps[i].tween->PlayTo(time - steps[i].start, root);
}

void TweenState::ShowBackwards(double time) {
  if (apply) apply(duration > 0 ? Clamp01(static_cast<float>(time / duration)) : 0);
  // Going backwards sets values but calls no callbacks. The reverse order gives the earlier of two
  // steps on one member the last word; steps still past their end are skipped.
  for (Step& step : steps | std::views::reverse) {
    const double stepTime = time - step.start - step.tween->delay;
    if (step.tween->IsRunning() && stepTime < step.tween->duration) step.tween->ShowBackwards(stepTime);
  }
}

void TweenState::Rewind() {
  // `begun` stays set, so a repeated step keeps its first start value.
  finished = false;
  pass = 0;
  for (Step& step : steps) step.tween->Rewind();
}

Tween::Tween(TweenState* state) : state_(state) {}

Tween Tween::Delay(float seconds) const {
  if (state_) state_->delay = seconds;
  return *this;
}

Tween Tween::Loops(int passes, LoopMode mode) const {
  if (state_) {
    // Negative means endless, and 0 counts as 1.
    state_->passes = passes < 0 ? kForever : std::max(passes, 1);
    state_->loopMode = mode;
  }
  return *this;
}

Tween Tween::RealTime(bool real) const {
  if (state_) state_->realTime = real;
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  if (state_) state_->onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (state_) state_->onComplete = std::move(action);
  return *this;
}

Tween Tween::Append(Tween step) const {
  // Join starts beside the latest appended step. After appending 0.3 s and joining 0.5 s, both
  // start at 0 and the next Append starts at 0.5.
  if (state_) state_->lastAppendStart = state_->duration;
  return Join(step);
}

Tween Tween::Join(Tween step) const {
  return state_ ? Insert(static_cast<float>(state_->lastAppendStart), step) : *this;
}

Tween Tween::Insert(float atSeconds, Tween step) const {
  if (!state_ || !step.state_) return *this;
  // A tween that already belongs to a sequence yields null here and stays where it is.
  if (std::unique_ptr<TweenState> tween = Service<Scheduler>().Release(step.state_)) {
    state_->duration = std::max(state_->duration, atSeconds + tween->Span());
    state_->steps.push_back({atSeconds, std::move(tween)});
  }
  return *this;
}

Tween Tween::Wait(float seconds) const {
  if (state_) state_->duration += seconds;
  return *this;
}

Tween Tween::Call(Action action) const {
  // An empty step of no length at the current end carries the action, under the sequence's own
  // lease.
  return state_ ? Append(Tween(Service<Scheduler>().AddTween(state_->lease, 0)).OnComplete(std::move(action))) : *this;
}

bool Tween::IsRunning() const { return state_ && state_->IsRunning() && !state_->finished; }

void Tween::SetPaused(bool paused) const {
  if (state_) state_->paused = paused;
}

void Tween::Kill() const {
  if (state_) state_->Kill();
}

void Tween::Complete() const {
  if (!IsRunning()) return;
  // An endless tween has no end to jump to, so it is killed without its completion callback.
  // Others play all remaining passes and callbacks now.
  state_->passes == kForever ? Kill() : state_->PlayTo(state_->Span(), *state_);
}

}  // namespace sf
