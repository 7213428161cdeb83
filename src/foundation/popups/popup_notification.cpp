/*
 * Puts up a notice with either a confirm or a login button, and offers checks that raise one when
 * a condition isn't met. Show keeps the callback until Hide passes it to HideThen. The login
 * button ends in Hide too, which the login receives as its own callback.
 */
#include "foundation/popups/popup_notification.h"

#include "foundation/language/game_language.h"
#include "foundation/popups/message_view.h"
#include "foundation/screen_hooks.h"
#include "foundation/settings/global_setting.h"

namespace sf {

ui::View PopupNotification::Build() {
  // The button that leads to the login is not a way out, so the overlay is one.
  canCloseWithOverlay = true;
  return ui::Dialog(
             {}, ui::Column(ui::Message(ui::Icon("shell/notice", 150), ui::InkBody().Bind(content_)),
                            ui::Button("btn_ok").Bind(buttonConfirm_).OnTap(this, &PopupNotification::Hide),
                            ui::Button("btn_login", ui::Blue).Bind(buttonLogin_).OnTap(this, &PopupNotification::LogIn))
                     .Gap(32))
      .Bind(title_);
}

void PopupNotification::Show(std::string title, std::string content, Action callback, bool isNeedLogin) {
  BasePopup::Show();
  title_->SetText(std::move(title));
  content_->SetText(std::move(content));
  callback_ = std::move(callback);
  // Both are set on each call, so exactly one is active and no choice lingers from an earlier
  // notice.
  buttonConfirm_->SetActive(!isNeedLogin);
  buttonLogin_->SetActive(isNeedLogin);
}

void PopupNotification::Hide() {
  PlayClick();
  HideThen(callback_);
}

// Nothing here closes the notice; that is left to the callback.
void PopupNotification::LogIn() { UiHooks().LogIn(Guarded(this, &PopupNotification::Hide)); }

void ShowNotice(std::string content, Action callback) {
  PopupNotification::Instance()->Show(GameLanguage::Get("notice_title"), std::move(content), std::move(callback));
}

// Raising the notice doesn't stop the caller, which has to act on false itself.
bool RequireNetwork() {
  const bool isMet = GlobalSetting::NetworkConnectionRequirements();
  if (!isMet) ShowNotice(GameLanguage::Get("notice_internet_connection_required"));
  return isMet;
}

// `levels` is both the threshold and the number written into the notice.
bool RequireStoryLevel(int levels) {
  const bool isMet = GlobalSetting::StorylevelRequirements(levels);
  if (!isMet) ShowNotice(GameLanguage::Get("notice_pass_level", levels));
  return isMet;
}

}  // namespace sf
