#pragma once

#include "foundation/hooks.h"
#include "foundation/popups/popup.h"

namespace sf {

/// The account's popup: who is logged in, logging in and out, and the decision that follows a login, which is whether
/// the device's save or the account's is to count.
class PopupFacebookProfile : public SingletonPopup<PopupFacebookProfile> {
 public:
  /// For a profile button: the click, its report, and the popup or a notice that the device is offline.
  static void ShowIfOnline();

  /// `opened` runs when the popup has opened.
  void Show(Action opened = {});
  /// Opens it on the choice between the two saves. `cloud` is as in SaveComparison.
  void ShowWarningPopup(const CloudValues& cloud);
  void OnClickFacebookLogin();
  /// Does nothing while it is busy or waits for a choice: nobody else would settle whose save counts.
  void Hide() override;

 private:
  enum class State { Identity, Loading, Warning, Error };

  ui::View Build() override;
  ui::View BuildIdentity();
  void Awake() override;
  void Update() override;

  void SetState(State state);
  void ShowIdentity();
  void ShowLoading(std::string textKey);
  void ShowWarning(const CloudValues& cloud);
  void Leave();

  void OnFacebookLoginSuccess(bool isValidAccount, bool isNewAccount, bool isFirstTimeLoginWithFacebook);
  Task LinkToFacebookAccount();
  Task OnClickReloadFacebookData(bool isServer);
  Task SendFacebookUserData();
  void OnClickFacebookLogout();

  State state_ = State::Identity;
  Handle<Widget> dialog_;
  Handle<Widget> content_;
  Handle<Widget> loading_;
  Handle<Widget> error_;
  Handle<Widget> warning_;
  Handle<Widget> closeButton_;
  Handle<Widget> loggedOutButtons_;
  Handle<Widget> loggedInButtons_;
  Handle<Label> userName_;
  Handle<Label> playerId_;
  Handle<Label> hint_;
  Handle<Label> loadingText_;
  Handle<Picture> avatar_;
};

}  // namespace sf
