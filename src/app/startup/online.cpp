/*
 * Joins the hooks of the game's data and screens to the online services. StartCloudSave runs
 * before the data is loaded, StartOnline once after it, and ConnectOnline after each load of a
 * profile, since it works on what was just loaded.
 */
#include "app/startup/steps.h"
#include "foundation/screen_hooks.h"
#include "online/account/facebook_login_manager.h"
#include "online/account/play_fap_manager.h"
#include "online/account/popup_facebook_profile.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/facebook_manager.h"
#include "online/analytics/firebase_manager.h"
#include "online/analytics/global_event_manager.h"
#include "online/notifications/offline_notification_manager.h"
#include "online/sheets/local_sheets.h"

namespace sf {

// The owner goes unused because the connections are made with the two services themselves, each
// with the object that its handler calls.
void StartCloudSave(Node&) {
  PlayFapManager* cloud = PlayFapManager::Instance();
  FacebookLoginManager* account = FacebookLoginManager::Instance();
  Hooks().UpdateUserData.Connect(cloud, [cloud](const CloudValues& values) { cloud->UpdateUserData(values); });
  Hooks().SendValueToLeaderboard.Connect(
      cloud, [cloud](const std::string& statistic, int value) { cloud->SendValueToLeaderboard(statistic, value); });
  Hooks().SaveProgress.Connect(account, &FacebookLoginManager::SaveProgress);
  Hooks().SaveTimeProcess.Connect(account, &FacebookLoginManager::SaveTimeProcess);
  // A question needs one answer, so this hook is assigned rather than connected; assigning it
  // again would replace the answer.
  Hooks().isLoggedIn = [account] { return account->isLoggedIn(); };
}

void StartOnline(Node& owner) {
  owner.Add<LocalSheets>();
  FacebookManager::Instance();
  AdsManager* ads = AdsManager::Instance();
  Hooks().HideBanner.Connect(ads, [ads] { ads->ShowBanner(false); });
  UiHooks().ShowInter.Connect(ads, [ads] { ads->ShowInter(); });
  // The manager is looked up at each click instead of being captured, so it need not exist yet
  // when this step runs.
  UiHooks().OnClickTracking.Connect(
      &owner, [](const std::string& button) { GlobalEventManager::Instance()->OnClickTracking(button); });

  FacebookLoginManager::Instance()->evtSaveConflict.Connect(
      &owner, [](const CloudValues& save) { PopupFacebookProfile::Instance()->ShowWarningPopup(save); });
  // `then` is captured by value because the popup may call back after this handler has returned,
  // when a reference would dangle. It runs as soon as OnClickFacebookLogin returns.
  UiHooks().LogIn.Connect(&owner, [](const Action& then) {
    PopupFacebookProfile::Instance()->Show([then] {
      PopupFacebookProfile::Instance()->OnClickFacebookLogin();
      then();
    });
  });
}

void ConnectOnline(Node& owner) {
  FirebaseManager::Instance()->Init();
  FacebookLoginManager::Instance()->Init();
  // Belongs to the profile's node, so a change of profile ends it with the old node and this line
  // makes a new one.
  owner.Add<OfflineNotificationManager>();
}

}  // namespace sf
