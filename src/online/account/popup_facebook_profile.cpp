/*
 * Shows the account popup as one of four states and takes a login through to the decision about
 * the two saves. SetState switches the views, so other methods change what is visible through it.
 * A tap on the login button shows the busy view, and the signals connected in Awake bring the
 * outcome back. OnFacebookLoginSuccess then wipes, loads, uploads or asks, and the answer to the
 * question returns through OnClickReloadFacebookData. Hide can be refused, while Leave closes in
 * any state.
 */
#include "online/account/popup_facebook_profile.h"

#include "engine/platform/store.h"
#include "foundation/kit/replay_tween.h"
#include "foundation/language/game_language.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/popups/message_view.h"
#include "foundation/popups/popup_notification.h"
#include "foundation/settings/global_setting.h"
#include "online/account/facebook_login_manager.h"
#include "online/account/save_conflict_view.h"
#include "online/analytics/global_event_manager.h"
#include "online/players/contender.h"

namespace sf {
namespace {

constexpr float kBusySeconds = 1;
constexpr float kLogoutTimeoutSeconds = 8;
constexpr float kPictureTimeoutSeconds = 5;

FacebookLoginManager& Account() { return *FacebookLoginManager::Instance(); }

}  // namespace

ui::View PopupFacebookProfile::Build() {
  auto loading = ui::Message(ui::Spinning(ui::Icon("shell/spinner", 140), 1.2f), ui::InkBody().Bind(loadingText_));
  auto error = ui::Column(ui::Message(ui::Icon("online/cloud_broken", 170), ui::InkBody("notice_error")),
                          ui::Button("btn_cancel", ui::Blue).OnTap(this, &PopupFacebookProfile::Close));
  // Three views share one place, and SetState activates at most one of them. The warning is not
  // among them: it is created only when there is a conflict to show.
  auto views = ui::Stack(BuildIdentity().Bind(content_), loading.Bind(loading_), error.Gap(32).Bind(error_));
  return ui::Dialog("account_title", std::move(views))
      .Holding(
          ui::CloseButton().CenterAt(kTopRight, {-22, 22}).Bind(closeButton_).OnTap(this, &PopupFacebookProfile::Close))
      .Bind(dialog_);
}

ui::View PopupFacebookProfile::BuildIdentity() {
  // The name comes from the account, so these lines show their text literally.
  auto lines = ui::Column(ui::Literal(ui::InkValue()).TextSize(50).Tint(kInk).Align(kLeft).Bind(userName_),
                          ui::Literal(ui::InkValue()).Align(kLeft).Bind(playerId_));
  auto logIn = ui::Button("online/cloud", "btn_login", ui::Green)
                   .MinSize(440)
                   .OnTap(this, &PopupFacebookProfile::OnClickFacebookLogin);
  auto logOut = ui::Button("btn_logout", ui::Red).OnTap(this, &PopupFacebookProfile::OnClickFacebookLogout);
  auto save =
      ui::Button("online/cloud", "btn_save", ui::Green).OnTap(this, &PopupFacebookProfile::SendFacebookUserData);
  // Both sets of buttons are built here, and ShowIdentity activates the one that fits the login.
  return ui::Column(ui::Paper(ui::Framed(OwnPortrait(), 210, kGoldText).Bind(avatar_), lines.FillWidth())
                        .AsRow()
                        .Gap(36)
                        .FillWidth(),
                    ui::Body().FillWidth().Bind(hint_), logIn.Bind(loggedOutButtons_),
                    ui::Row(logOut.FillWidth(), save.FillWidth()).Gap(40).FillWidth().Bind(loggedInButtons_))
      .Gap(30)
      .Width(940);
}

void PopupFacebookProfile::Awake() {
  Account().facebookLoginSuccess.Connect(this, &PopupFacebookProfile::OnFacebookLoginSuccess);
  Account().facebookLoginError.Connect(this, [this] { SetState(State::Error); });
  // The base method is called directly because this class's own Hide does nothing while the popup
  // is busy. Unlike Leave, this does not switch the currency display back on.
  Account().facebookLoginReloadData.Connect(this, [this] { BasePopup::Hide(); });
}

// The portrait is taken anew at each update, since the picture can arrive after the view was
// built.
void PopupFacebookProfile::Update() { avatar_->image = OwnPortrait(); }

// --- Opening and closing

void PopupFacebookProfile::ShowIfOnline() {
  PlayClick();
  if (RequireNetwork()) Instance()->Show();
  GlobalEventManager::Instance()->OnClickTracking("profile");
}

void PopupFacebookProfile::Show(Action opened) {
  // Read before the base call, which opens the popup. Showing a popup that is already open must
  // not reset its state, or a running login would lose its busy view.
  const bool wasShown = IsShowed();
  BasePopup::Show(std::move(opened));
  if (wasShown) return;
  EffectUIManager::Instance()->hUDManager->SetActive(false);
  GlobalSetting::NetworkConnectionRequirements() ? ShowIdentity() : SetState(State::Error);
}

void PopupFacebookProfile::ShowWarningPopup(const CloudValues& cloud) {
  // The order matters: Show may set the identity or the error view, and SetState destroys an
  // existing warning, so the warning has to come last.
  Show();
  ShowWarning(cloud);
}

void PopupFacebookProfile::Hide() {
  if (state_ == State::Identity || state_ == State::Error) Leave();
}

void PopupFacebookProfile::Leave() {
  // The check at launch can open the popup over the loading screen, which shows no currencies.
  const GAME_SCREEN screen = GlobalSetting::Instance()->SCREEN();
  if (screen == GAME_SCREEN::HOME || screen == GAME_SCREEN::LEVEL)
    EffectUIManager::Instance()->hUDManager->SetActive(true);
  // Tasks are stopped so that a wait still running, such as the one for the picture, does not act
  // on a closed popup.
  StopTasks();
  BasePopup::Hide();
}

// --- The views

void PopupFacebookProfile::SetState(State state) {
  state_ = state;
  // Every change of state removes the old warning, even a change to Warning itself, so two of them
  // never stand side by side.
  if (warning_) warning_->Destroy();
  // The conflict view brings its own dialog, so this one makes room for it.
  dialog_->SetActive(state != State::Warning);
  content_->SetActive(state == State::Identity);
  // The error view has its own cancel button, and the other two states must not be closed by hand.
  closeButton_->SetActive(state == State::Identity);
  loading_->SetActive(state == State::Loading);
  error_->SetActive(state == State::Error);
}

void PopupFacebookProfile::ShowIdentity() {
  SetState(State::Identity);
  const bool isLoggedIn = Account().isLoggedIn();
  loggedOutButtons_->SetActive(!isLoggedIn);
  loggedInButtons_->SetActive(isLoggedIn);
  // Logged in, this gives the label, a colon and the value; logged out, a single space.
  const auto line = [&](std::string_view key, const std::string& value) {
    return GameLanguage::Get(key) + (isLoggedIn ? ": " + value : " ");
  };
  userName_->SetPlainText(line("account_name", Account().userName));
  playerId_->SetPlainText(line("player_id", Account().facebookID));
  hint_->SetKey(isLoggedIn ? "account_hint_logged_in" : "account_hint_logged_out");
}

void PopupFacebookProfile::ShowLoading(std::string textKey) {
  SetState(State::Loading);
  loadingText_->SetKey(std::move(textKey));
}

void PopupFacebookProfile::ShowWarning(const CloudValues& cloud) {
  // SetState comes before the new view is stored in `warning_`, as it would otherwise destroy that
  // view. The view is added to the popup itself, because the dialog is inactive now.
  SetState(State::Warning);
  SaveConflictView* view = Add<SaveConflictView>(cloud);
  view->onChosen.Connect(this, &PopupFacebookProfile::OnClickReloadFacebookData);
  warning_ = view;
}

// --- Logging in

void PopupFacebookProfile::OnClickFacebookLogin() {
  PlayClick();
  ShowLoading("notice_logging");
  Account().OnClickFacebookLogin();
}

void PopupFacebookProfile::OnFacebookLoginSuccess(bool isValidAccount, bool isNewAccount,
                                                  bool isFirstTimeLoginWithFacebook) {
  // True if the save on the device belongs to a different account. With the arguments false,
  // false, false the account's save is loaded; false, true, false wipes the device; false, true,
  // true uploads; and a valid account leads to the comparison, whatever the other two say.
  const bool isAnotherAccountsSave = !isValidAccount && !isFirstTimeLoginWithFacebook;
  if (isAnotherAccountsSave && isNewAccount) {
    // The store is emptied before the restart, so the game comes up without the other account's
    // progress.
    Prefs().DeleteAll();
    Account().Restart(false);
  } else if (isAnotherAccountsSave) {
    Account().LoadFacebookData(true);
  } else if (isNewAccount && !isValidAccount) {
    LinkToFacebookAccount();
  } else {
    // Only the result Different asks the player. Any other result keeps the device's save and
    // uploads it.
    Account().CompareSaves(Guarded(this, [this](const SaveComparison& comparison) {
      if (comparison.result == SaveComparison::Different) return ShowWarning(comparison.cloud);
      LinkToFacebookAccount();
    }));
  }
}

// Uploads the device's save, then leaves the identity view open until the picture is there, for 5
// seconds at most. ShowIdentity has to come before Hide, which refuses to close a busy popup. If
// the player taps save or log out during the wait, the popup is busy again and Hide leaves it
// open.
Task PopupFacebookProfile::LinkToFacebookAccount() {
  Account().SendFacebookUserData();
  ShowIdentity();
  const double deadline = Time::RealNow() + kPictureTimeoutSeconds;
  co_await Until([&] { return Account().avatarSprite || Time::RealNow() > deadline; });
  Hide();
}

Task PopupFacebookProfile::OnClickReloadFacebookData(bool isServer) {
  PlayClick();
  ShowLoading(isServer ? "notice_logging" : "notice_saving");
  // Keeps the busy view up for a second before the chosen save is loaded or uploaded.
  co_await Seconds(kBusySeconds);
  if (isServer) {
    Account().LoadFacebookData(true);
  } else {
    LinkToFacebookAccount();
  }
}

// --- While logged in

Task PopupFacebookProfile::SendFacebookUserData() {
  PlayClick();
  Account().SendFacebookUserData();
  ShowLoading("notice_saving");
  co_await Seconds(kBusySeconds);
  // The second is a fixed time, not tied to the backend's answer. The state is checked because
  // something else may have changed the view meanwhile, and that view must stay.
  if (state_ == State::Loading) ShowIdentity();
}

void PopupFacebookProfile::OnClickFacebookLogout() {
  PlayClick();
  ShowLoading("notice_logging_out");
  // Leave is passed instead of Hide, which would do nothing in the busy state.
  Account().OnClickFacebookLogout(Guarded(this, &PopupFacebookProfile::Leave));
  // Without an answer after 8 seconds, the error view and its cancel button give the player a way
  // out of the busy view, which has no button.
  AfterReal(kLogoutTimeoutSeconds, [this] { SetState(State::Error); });
}

}  // namespace sf
