#pragma once

#include <map>

#include "engine/anim/keyframe.h"
#include "engine/core/node.h"

namespace sf {

/// Keyed values for one node. What has no keys is left alone.
struct AnimatorTrack {
  /// Left empty, the animator's parent.
  Handle<Node> target;
  std::vector<Keyframe<Vec2>> position;
  std::vector<Keyframe<float>> scale;
  std::vector<Keyframe<float>> rotation;
  std::vector<Keyframe<float>> alpha;
  /// Set by the animator, so that a target that has ended is not taken for one that was left empty.
  bool movesParent = false;
};

/// A named motion. It lasts until its last key.
struct AnimatorState {
  std::vector<AnimatorTrack> tracks;
  bool loop = false;
  /// The state that follows, if any.
  std::string next;
  /// Called at the natural end.
  Action onEnd;
};

/// Plays simple keyed motions by name on its parent and on other nodes. It runs in real time unless told otherwise.
class Animator : public Node {
 public:
  bool realTime = true;
  float speed = 1;
  /// Played each time the animator is enabled, unless a state was asked for in the same frame.
  std::string defaultState;

  Animator& AddState(std::string state, AnimatorState motion);
  /// Makes `SetTrigger(trigger)` play `state`. A state's own name is a trigger already.
  Animator& AddTrigger(std::string trigger, std::string state);

  /// From its start, showing the first keys at once.
  void Play(std::string_view state);
  void SetTrigger(std::string_view trigger);
  void Stop();

  const std::string& CurrentState() const { return current_; }
  bool IsPlaying() const { return playing_; }
  bool HasState(std::string_view state) const { return states_.contains(state); }
  /// In seconds; 0 for an unknown state.
  float Length(std::string_view state) const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Apply();

  std::map<std::string, AnimatorState, std::less<>> states_;
  std::map<std::string, std::string, std::less<>> triggers_;
  std::string current_;
  float time_ = 0;
  bool playing_ = false;
  int64_t askedInFrame_ = -1;
};

}  // namespace sf
