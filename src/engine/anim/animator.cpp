/*
 * Stores keyed motions by name and writes their values to nodes as time passes. Play makes a state
 * current and shows its start; Update then moves the clock, and Apply writes the tracks at that
 * time. At the end a state loops, or stops and hands over to its next state and its callback.
 */
#include "engine/anim/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace sf {

Animator& Animator::AddState(std::string state, AnimatorState motion) {
  for (AnimatorTrack& track : motion.tracks) track.movesParent = !track.target;
  states_[std::move(state)] = std::move(motion);
  return *this;
}

Animator& Animator::AddTrigger(std::string trigger, std::string state) {
  triggers_[std::move(trigger)] = std::move(state);
  return *this;
}

void Animator::Play(std::string_view state) {
  // An unknown name is reported and leaves the current motion running; it also keeps `current_`
  // valid for the `at` lookups.
  if (!HasState(state)) return ReportMissing("animator state", state);
  current_ = state;
  time_ = 0;
  playing_ = true;
  askedInFrame_ = Time::Frame();
  Apply();
}

void Animator::SetTrigger(std::string_view trigger) {
  const auto found = triggers_.find(trigger);
  // Mapped triggers win over a state of the same name.
  Play(found != triggers_.end() ? found->second : trigger);
}

void Animator::Stop() { playing_ = false; }

float Animator::Length(std::string_view state) const {
  const auto found = states_.find(state);
  if (found == states_.end()) return 0;
  float length = 0;
  for (const AnimatorTrack& track : found->second.tracks) {
    length = std::max({length, EndOf(track.position), EndOf(track.scale), EndOf(track.rotation), EndOf(track.alpha)});
  }
  return length;
}

void Animator::OnEnable() {
  if (!defaultState.empty() && askedInFrame_ != Time::Frame()) Play(defaultState);
}

void Animator::Update() {
  if (!playing_) return;
  time_ += (realTime ? Time::kStep : Time::Delta()) * speed;
  const AnimatorState& state = states_.at(current_);
  const float length = Length(current_);
  if (time_ + Time::kTolerance < length) return Apply();

  // A loop carries its excess over: 2.05 into a 2-second motion becomes 0.05. The max lifts a time
  // that is just short of the end, within the tolerance, so that it wraps to 0. Other motions land
  // exactly on their last keys.
  time_ = state.loop && length > 0 ? std::fmod(std::max(time_, length), length) : length;
  Apply();
  if (state.loop) return;
  playing_ = false;
  // The next state starts first, so that the callback has the last word; a copy, since it may replace its own state.
  const Action onEnd = state.onEnd;
  if (!state.next.empty()) Play(state.next);
  if (onEnd) onEnd();
}

void Animator::Apply() {
  for (const AnimatorTrack& track : states_.at(current_).tracks) {
    // A target that has ended gives null and is skipped, while the other tracks play on.
    Node* node = track.movesParent ? Parent() : track.target.Get();
    if (!node) continue;
    if (!track.position.empty()) node->position = ValueAt(track.position, time_);
    if (!track.scale.empty()) node->scale = Vec2(ValueAt(track.scale, time_));
    if (!track.rotation.empty()) node->rotation = ValueAt(track.rotation, time_);
    if (!track.alpha.empty()) node->alpha = ValueAt(track.alpha, time_);
  }
}

}  // namespace sf
