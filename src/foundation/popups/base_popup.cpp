/*
 * Takes a popup from shown to gone. Show and HideThen flip isShowed_ at once, while the visible
 * move follows on animator_; when the closing move ends, Finish has PopupManager remove the popup
 * and then reports to the caller. The manager keeps the stack and the queue, and opens queued
 * popups through ActivePopup.
 */
#include "foundation/popups/base_popup.h"

#include "foundation/audio/sound_manager.h"
#include "foundation/popups/popup_manager.h"

namespace sf {
namespace {

constexpr float kShowSeconds = 0.25f;
constexpr float kHideSeconds = 0.15f;
/// The scale that a popup springs up from.
constexpr float kClosedScale = 0.8f;

}  // namespace

BasePopup::BasePopup() {
  size = {kFill, kFill};
  alpha = 0;
  ignoresTouches = true;
}

void BasePopup::Show(Action showCompleted, bool overlay, Action hideCompleted) {
  PopupManager& manager = *PopupManager::Instance();
  if (isShowed_) {
    manager.MoveToTop(this);
    // Replays the opening move with the stored callback, which therefore runs again at its end;
    // the arguments of this call are dropped.
    return Animate(0, 1, kShowSeconds, Ease::OutBack, showCompleted_);
  }

  // Caught while closing, it stays; whoever waited for it to close is still told.
  animator_->KillTweens();
  if (hideCompleted_) manager.AfterReal(0, std::move(hideCompleted_));
  showCompleted_ = std::move(showCompleted);
  hideCompleted_ = std::move(hideCompleted);
  isShowed_ = true;

  // The hiding times are added up: two animated popups give 0.15 + 0.15 = 0.3 s before this one
  // appears.
  const float wait = overlay ? 0 : manager.HideAllBut(this);
  manager.MoveToTop(this);
  if (wait == 0) return AnimateShow();
  // Runs on animator_, so a Hide during the wait cancels the opening through KillTweens in
  // Animate.
  animator_->Sequence().RealTime().Wait(wait).Call([this] { AnimateShow(); });
}

void BasePopup::Queue(Action prepare) {
  prepare_ = std::move(prepare);
  PopupManager::Instance()->Enqueue(this);
}

void BasePopup::ActivePopup() {
  SetActive(true);
  if (const Action prepare = std::exchange(prepare_, {})) prepare();
  Show();
}

void BasePopup::AnimateShow() {
  PopupManager::Instance()->EvtPopupOpen(this);
  Animate(0, 1, kShowSeconds, Ease::OutBack, showCompleted_);
}

void BasePopup::Hide() { HideThen(hideCompleted_); }

void BasePopup::HideThen(Action hideCompleted) {
  if (!isShowed_) return;
  isShowed_ = false;
  hideCompleted_ = std::move(hideCompleted);
  PopupManager::Instance()->Arrange();
  // Starts from the present alpha, so a popup hidden halfway through its opening does not jump to
  // full strength.
  Animate(alpha, 0, kHideSeconds, Ease::InQuad, [this] { Finish(); });
}

void BasePopup::Close() {
  PlayClick();
  Hide();
}

void BasePopup::Finish() {
  // Taken out first, because the popup's members must not be used once Remove has destroyed it.
  const Action hideCompleted = std::exchange(hideCompleted_, {});
  PopupManager::Instance()->Remove(this);
  if (hideCompleted) hideCompleted();
}

void BasePopup::Animate(float from, float to, float seconds, Ease ease, Action then) {
  const auto apply = [this](float presence) {
    // OutBack overshoots 1: a presence of 1.1 gives a scale of 1.02, while alpha is held at 1.
    alpha = Clamp01(presence);
    if (transition == Transition::Pop) scale = Vec2(std::lerp(kClosedScale, 1.0f, presence));
  };
  animator_->KillTweens();
  ignoresTouches = !isShowed_;
  if (transition == Transition::None) {
    apply(to);
    if (then) then();
    return;
  }
  apply(from);
  animator_->TweenValue(from, to, seconds, apply, ease).RealTime().OnComplete(std::move(then));
}

float BasePopup::HideSeconds() const { return transition == Transition::None ? 0 : kHideSeconds; }

}  // namespace sf
