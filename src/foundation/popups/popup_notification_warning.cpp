/*
 * Asks a question with two answers: Show stores both callbacks and the texts before it opens the
 * popup, and each button sends its own callback through Answer to HideThen.
 */
#include "foundation/popups/popup_notification_warning.h"

#include "foundation/popups/message_view.h"

namespace sf {

ui::View PopupNotificationWarning::Build() {
  // The lambdas read no_ and yes_ at the tap, not while building, so each Show can replace them.
  auto answers = ui::Row(ui::Button("btn_no", ui::Blue).OnTap(this, [this] { Answer(no_); }),
                         ui::Button("btn_yes").OnTap(this, [this] { Answer(yes_); }));
  auto question = ui::Message(ui::Icon("shell/warning", 150), ui::InkBody().Bind(content_));
  return ui::Dialog({}, ui::Column(std::move(question), answers.Gap(48)).Gap(32)).Bind(title_);
}

void PopupNotificationWarning::Show(std::string title, std::string content, Action no, Action yes) {
  no_ = std::move(no);
  yes_ = std::move(yes);
  title_->SetText(std::move(title));
  content_->SetText(std::move(content));
  BasePopup::Show();
}

void PopupNotificationWarning::Answer(Action callback) {
  PlayClick();
  HideThen(std::move(callback));
}

}  // namespace sf
