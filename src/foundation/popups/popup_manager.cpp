/*
 * Keeps open popups in stack_, the last one on top, and waiting ones in queue_, with one overlay
 * shared by all. Arrange works out the drawing order and the dimming from the stack, so it runs
 * after each change to it. Both lists hold handles that turn null when a popup is destroyed, and
 * null entries are erased before the lists are used further.
 */
#include "foundation/popups/popup_manager.h"

#include "engine/core/engine.h"
#include "foundation/kit/palette.h"

namespace sf {
namespace {

constexpr float kDimSeconds = 0.15f;

}  // namespace

PopupManager::PopupManager() : Singleton(Layer::kPopups) {
  name = "PopupManager";
  overlay_ = Append(ui::Tappable(ui::Solid(kDim).Fill())
                        .Name("overlay")
                        .Cover()
                        .Alpha(0)
                        .Hidden()
                        .With([](Button& overlay) { overlay.pressedScale = 1; })
                        .OnTap(this, &PopupManager::OnClickOverlay));
}

PopupManager* PopupManager::Instance() {
  return Singleton::Instance() ? Singleton::Instance() : Persistent().Add<PopupManager>();
}

void PopupManager::Install(std::unique_ptr<BasePopup> popup) {
  // Build is virtual, so it cannot be called from the base constructor; it runs here, on the
  // finished object.
  popup->Append(popup->Build());
  Adopt(std::move(popup));
}

bool PopupManager::SequenceHidePopup() {
  BasePopup* top = Top();
  if (top) top->Hide();
  return top != nullptr;
}

void PopupManager::MoveToTop(BasePopup* popup) {
  std::erase(stack_, popup);
  stack_.push_back(popup);
  Arrange();
}

float PopupManager::HideAllBut(const BasePopup* kept) {
  float seconds = 0;
  // Walks a copy, from the top down, because Hide changes stack_. A popup without a transition is
  // even removed during the call, so its time is added before it is hidden.
  for (const Handle<BasePopup>& popup : std::vector(stack_.rbegin(), stack_.rend())) {
    if (!popup || popup == kept) continue;
    seconds += popup->HideSeconds();
    if (popup->IsShowed()) popup->Hide();
  }
  return seconds;
}

void PopupManager::Enqueue(BasePopup* popup) {
  if (!HasPopupShowing() || popup->IsShowed()) return popup->ActivePopup();
  // A new popup waits inactive. One still in the stack is closing and must stay active to finish
  // its move.
  if (std::ranges::count(stack_, popup, &Handle<BasePopup>::Get) == 0) popup->SetActive(false);
  queue_.push_back(popup);
}

// Opens at most one waiting popup, so the queue moves on by one for each popup that closes.
void PopupManager::Remove(BasePopup* popup) {
  popup->Destroy();
  Arrange();
  EvtPopupClose(popup);
  std::erase(queue_, nullptr);
  if (queue_.empty()) return;
  BasePopup* next = queue_.front();
  // Off the queue before it opens, since its prepare callback may queue more popups.
  queue_.pop_front();
  next->ActivePopup();
}

void PopupManager::Arrange() {
  std::erase(stack_, nullptr);
  overlay_->SetActive(HasPopupShowing());
  overlay_->KillTweens();
  if (!HasPopupShowing()) {
    overlay_->alpha = 0;
    return;
  }
  for (BasePopup* popup : stack_) {
    // Puts the overlay just below the top popup: with A, B and C open the order is A, B, overlay,
    // C.
    if (popup == Top()) overlay_->BringToFront();
    popup->BringToFront();
  }
  // Closing popups are still in the stack. When all of them are closing, the dim fades out along
  // with them.
  const bool anyStays = std::ranges::any_of(stack_, &BasePopup::IsShowed);
  overlay_->FadeTo(anyStays ? 1 : 0, kDimSeconds).RealTime();
}

void PopupManager::OnClickOverlay() {
  if (BasePopup* top = Top(); top && top->IsShowed() && top->canCloseWithOverlay) top->Hide();
  // Sent for each tap, also when the top popup does not close on it.
  EvtTapOverlay();
}

}  // namespace sf
