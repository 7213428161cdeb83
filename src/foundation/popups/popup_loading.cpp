/*
 * Shows a spinner with a title and a text, and hides itself after 20 seconds.
 */
#include "foundation/popups/popup_loading.h"

#include "foundation/kit/replay_tween.h"
#include "foundation/popups/message_view.h"

namespace sf {
namespace {

constexpr float kPatienceSeconds = 20;

}  // namespace

ui::View PopupLoading::Build() {
  return ui::Dialog({}, ui::Message(ui::Spinning(ui::Icon("shell/spinner", 140), 1.2f), ui::InkBody().Bind(content_)))
      .Bind(title_);
}

void PopupLoading::Show(std::string title, std::string content, Action opened) {
  title_->SetText(std::move(title));
  content_->SetText(std::move(content));
  // A call while it is shown changes the texts but not the deadline. On reopening, the old timer
  // is cancelled, or it would cut the new wait short.
  if (!IsShowed()) {
    CancelDelayedCalls();
    After(kPatienceSeconds, [this] { Hide(); });
  }
  BasePopup::Show(std::move(opened));
}

}  // namespace sf
