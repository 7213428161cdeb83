#include "tutorial/story/hint_box.h"

namespace sf {
namespace {

/// How far below its rest a box starts to rise, and how far above its rest it overshoots.
constexpr float kRiseFrom = 140;
constexpr float kOvershoot = 5;
constexpr float kSettleSeconds = 0.25f;

}  // namespace

HintBox::HintBox(ui::View content, float restY) : originY_(restY) {
  Append(std::move(content));
  position.y = restY;
  ignoresTouches = true;
}

void HintBox::Rise(float riseSeconds) {
  isAnimNotice_ = false;
  KillTweens();
  position.y = originY_ + kRiseFrom;
  MoveYTo(originY_ - kOvershoot, riseSeconds).OnComplete([this] {
    MoveYTo(originY_, kSettleSeconds).OnComplete([this] {
      AnimNotice();
      onSettled();
    });
  });
}

void HintBox::AnimNotice() {
  isAnimNotice_ = true;
  KillTweens();
  // Up, then down as far, then again: the tweens end with the box, and with it the loop.
  MoveYTo(originY_ - kBobHeight, kBobSeconds, Ease::InOutQuad).OnComplete([this] {
    MoveYTo(position.y + kBobHeight, kBobSeconds, Ease::InOutQuad).OnComplete([this] {
      if (isAnimNotice_) AnimNotice();
    });
  });
}

void HintBox::AnimIdle() {
  isAnimNotice_ = false;
  KillTweens();
  MoveYTo(originY_, kBobSeconds);
}

}  // namespace sf
