#pragma once

#include "engine/anim/skeleton.h"

namespace sf {

/// A figure that lives in the camp by itself: it walks up and down, stands and waves. The cook also cooks and jumps; a
/// visitor leaves at the end of its walk, and another comes a little later.
class Guest : public Node {
 public:
  enum class State { IDLE, MOVE, WAVE, COOK, JUMP, NONE };
  enum class CharacterType { Guest, Chef, Engineer };

  /// It walks between these two values of x. The cook starts at 0, the others at either end.
  Guest(CharacterType character, float left, float right);

  State CurrentState() const { return state_; }
  bool IsPresent() const { return skeleton_->IsActive(); }

 private:
  void Start() override { ComeIn(); }
  void Update() override;

  void ComeIn();
  void GoOut();
  void Face(bool toRight);
  void MakeDesicion();
  void Begin(State state);

  const CharacterType character_;
  const float left_;
  const float right_;
  Skeleton* const skeleton_;
  State state_ = State::NONE;
  bool toRight_ = true;
  float speed_ = 1;
};

}  // namespace sf
