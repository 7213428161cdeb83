#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// A notice with one button.
class PopupNotification : public SingletonPopup<PopupNotification> {
 public:
  /// `callback` runs when the notice is gone. With `isNeedLogin`, the button leads to the login.
  void Show(std::string title, std::string content, Action callback = {}, bool isNeedLogin = false);
  void Hide() override;

 private:
  ui::View Build() override;
  void LogIn();

  Handle<Label> title_;
  Handle<Label> content_;
  Handle<Widget> buttonConfirm_;
  Handle<Widget> buttonLogin_;
  Action callback_;
};

/// Shows a text under the usual title.
void ShowNotice(std::string content, Action callback = {});

/// Whether the device is online. If not, a notice says so.
bool RequireNetwork();
/// Whether so many campaign levels are won. If not, a notice says so.
bool RequireStoryLevel(int levels);

}  // namespace sf
