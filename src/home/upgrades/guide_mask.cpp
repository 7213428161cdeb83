/*
 * Adds a beckoning hand and a tap catcher to the window of the mask. PointAt moves both to the
 * next target by moving the window, so one mask serves a whole chain of steps.
 */
#include "home/upgrades/guide_mask.h"

#include "foundation/audio/sound_manager.h"

namespace sf {

GuideMask::GuideMask() {
  Window().Append(ui::Tappable().Name("tutorial_step").Cover().Bind(standIn_).OnTap(this, &GuideMask::OnStandInClick));
  Window().Append(ui::Icon("icons/hand", 140).Rotate(-90).CenterAt(kLeft, {-64, 0}).Bind(hand_));
}

void GuideMask::PointAt(Widget* target, Action onTap) {
  // One endless loop serves every step; a second one would pull at the same hand.
  if (!beckoning_.IsRunning()) {
    beckoning_ = hand_->MoveBy({-26, 0}, 0.45f, Ease::InOutSine).Loops(kForever, LoopMode::Yoyo).RealTime();
  }
  onTap_ = std::move(onTap);
  standIn_->SetActive(static_cast<bool>(onTap_));
  Reveal(target);
}

void GuideMask::OnStandInClick() {
  PlayClick();
  // A copy, because the action sets the next step's.
  const Action onTap = onTap_;
  onTap();
}

}  // namespace sf
