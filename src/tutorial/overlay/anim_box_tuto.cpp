#include "tutorial/overlay/anim_box_tuto.h"

namespace sf {
namespace {

constexpr float kBobHeight = 10;
constexpr float kBobSeconds = 1;

}  // namespace

void AnimBoxTuto::AnimNotice() {
  isAnimNotice_ = true;
  KillTweens();
  // Up from the resting height, then down as far from wherever the box then is; over and over. y runs down.
  MoveYTo(originY - kBobHeight, kBobSeconds).OnComplete([this] {
    MoveYTo(position.y + kBobHeight, kBobSeconds).OnComplete([this] {
      if (isAnimNotice_) AnimNotice();
    });
  });
}

void AnimBoxTuto::AnimIdle() {
  isAnimNotice_ = false;
  KillTweens();
  MoveYTo(originY, kBobSeconds);
}

}  // namespace sf
