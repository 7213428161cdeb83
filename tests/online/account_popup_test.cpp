/*
 * Plays through logging in to an account whose cloud save may differ from the one on the device.
 * The fixture first creates two accounts with known gold, and each case then starts a new device,
 * logs in and compares device, cloud and the stored id of the last account. One table of cases
 * serves both a steady connection and one that breaks off at chosen frames. The remaining tests
 * cover links that need no choice and the ways in which the popup opens.
 */
#include "foundation/popups/popup_notification.h"
#include "online/account/facebook_login_manager.h"
#include "online/account/popup_facebook_profile.h"
#include "online/account/save_conflict_view.h"
#include "online/sheets/login_sheet.h"
#include "services/local/local_backend.h"
#include "services/service_settings.h"
#include "support/online_test.h"

namespace sf {
namespace {

using Popup = PopupFacebookProfile;

/// Gold tells the saves apart. Ann's account holds 100 and Bob's 200, each from a phone of their own.
class AccountPopupTest : public OnlineTest {
 protected:
  AccountPopupTest() {
    for (const auto& [name, gold] : {std::pair("Ann", 100), {"Bob", 200}}) {
      Launch(name);
      // The gold is set before the login, so it is what the new account receives as its first
      // save.
      Profile().SetGold(gold);
      LogIn(name);
      RunFor(1);
      ids[name] = Account().facebookID;
      LogOut();
    }
  }

  static FacebookLoginManager& Account() { return *FacebookLoginManager::Instance(); }
  // The result is text, so an account without gold yields an empty string, not 0.
  static std::string CloudGold(const std::string& id) { return Service<LocalBackend>().DataOf(id)["GOLD"]; }
  static bool IsInConflict() { return Persistent().Find<SaveConflictView>(); }

  /// Returns as the account is chosen, before any answer.
  void LogIn(const std::string& name) {
    Popup::Instance()->Show();
    Press<Popup>("btn_login");
    // The login sheet needs a moment to appear before it can be filled in.
    RunFor(0.1f);
    Persistent().Find<LoginSheet>()->Find<TextField>()->SetText(name);
    Press<LoginSheet>("create");
  }

  void LogOut() {
    Popup::Instance()->Show();
    Press<Popup>("btn_logout");
    RunFor(2);
  }

  /// A device with 7 gold, whose save belongs to that account, or to none.
  void Prepare(const std::string& lastAccount) {
    // A new name each time means an empty device. The values are written between PowerOn and
    // Start, so that the game finds them when it launches.
    PowerOn(Format("tablet{0}", ++devices_));
    Prefs().SetString(Const::LAST_FACEBOOK_LOGIN_ID, ids[lastAccount]);
    Prefs().SetInt("key_gold", 7);
    Start();
    RunFor(0.2f);
  }

  // Maps names to account ids. Looking up "" adds an empty id, which stands for no account. Cleo
  // and Dora must stay out, because the outage test takes a missing name to mean a new account.
  std::map<std::string, std::string> ids;

 private:
  int devices_ = 0;
};

struct Row {
  const char* lastAccount;
  const char* account;
  /// The button of the conflict, if one is expected.
  const char* choice;
  int gold;
};

// Who owned the device's save decides. One without an owner goes up to a new account, one of Ann's
// is never carried into another account, and one that differs from the existing save of an account
// it may belong to asks the player. The last row turns Ann's cloud save into 7, so it has to stay
// behind those that expect 100.
constexpr Row kRows[] = {
    {"", "Cleo", nullptr, 7},      // uploads
    {"Ann", "Dora", nullptr, 0},   // wipes
    {"Ann", "Bob", nullptr, 200},  // downloads
    {"", "Ann", "conflict_keep_cloud", 100},
    {"Ann", "Ann", "conflict_keep_cloud", 100},
    {"Ann", "Ann", "conflict_keep_device", 7},
};

TEST_F(AccountPopupTest, EveryKindOfLoginEndsWithOneSaveOnBothSides) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(Format("{0} after {1}", row.account, row.lastAccount));
    Prepare(row.lastAccount);
    LogIn(row.account);
    RunFor(1);
    ASSERT_EQ(IsInConflict(), row.choice != nullptr);
    if (row.choice) {
      // Hiding the popup must have no effect while the conflict is open.
      Popup::Instance()->Hide();
      ASSERT_TRUE(Popup::Shown()) << "only a choice leaves a conflict";
      Press<Popup>(row.choice);
    }
    RunFor(4);
    EXPECT_FALSE(Popup::Shown());
    EXPECT_EQ(Profile().Gold(), row.gold);
    EXPECT_EQ(CloudGold(Account().facebookID), std::to_string(row.gold));
    EXPECT_EQ(Prefs().GetString(Const::LAST_FACEBOOK_LOGIN_ID), Account().facebookID);
    EXPECT_EQ(CloudGold(ids["Bob"]), "200");
  }
}

TEST_F(AccountPopupTest, AnOutageAtAnyStepMixesNoSavesAndLeavesAWayOut) {
  // The answers come three frames apart; those after the choice, a second later.
  for (const Row& row : kRows) {
    // The connection holds for this many frames and is then gone until the 240 are over. The
    // values up to 21 cut off the steps before a choice, those from 73 to 82 the steps after it,
    // and 100 comes after them all.
    for (const int frame : {0, 3, 6, 9, 12, 15, 18, 21, 73, 76, 79, 82, 100}) {
      // A new account is new only once.
      const bool isNewAccount = !ids.contains(row.account);
      // Adding the frame, as in Cleo0 and Cleo3, gives every round an account that does not exist
      // yet.
      const std::string account = isNewAccount ? Format("{0}{1}", row.account, frame) : row.account;
      SCOPED_TRACE(Format("{0}, offline from frame {1}", account, frame));
      Prepare(row.lastAccount);
      LogIn(account);
      bool isChosen = false;
      for (int now = 0; now < 240; ++now) {
        Service<Device>().online = now < frame;
        if (IsInConflict()) {
          ASSERT_TRUE(row.choice) << "a conflict at frame " << now;
          Press<Popup>(row.choice);
          isChosen = true;
        }
        RunFor(1 / 60.0f);
      }
      Service<Device>().online = true;
      if (Popup::Shown()) Press<Popup>("btn_cancel");
      EXPECT_FALSE(Popup::Shown());

      // Either the login has come through, or the device is as it was, logged out.
      const std::string lastId = Prefs().GetString(Const::LAST_FACEBOOK_LOGIN_ID);
      // Gold alone cannot tell for Cleo, who has 7 before and after, so a new account must also
      // have changed the stored id. For Ann on her own device the id stays the same, and there the
      // gold decides.
      const bool isSwitched = Profile().Gold() == row.gold && (lastId != ids[row.lastAccount] || !isNewAccount);
      if (isSwitched) {
        // The id of a new account is not known here, so it only has to be present and to be
        // neither Ann's nor Bob's.
        EXPECT_TRUE(isNewAccount ? !lastId.empty() && lastId != ids["Ann"] && lastId != ids["Bob"] : lastId == ids[account])
            << lastId;
      } else {
        EXPECT_EQ(Profile().Gold(), 7);
        EXPECT_EQ(lastId, ids[row.lastAccount]);
        EXPECT_FALSE(Account().isLoggedIn());
      }
      Account().SendFacebookUserData();  // harms nobody, wherever it goes
      if (Account().isLoggedIn()) {
        EXPECT_EQ(Account().facebookID, lastId);
        EXPECT_EQ(CloudGold(lastId), std::to_string(Profile().Gold()));
      }
      // Ann's save may become 7 only after the player chose to keep the device's. 100 stays valid
      // even then, as the outage can come before the write.
      const bool mayKeepDevice = isChosen && std::string_view(row.choice) == "conflict_keep_device";
      const std::string annGold = CloudGold(ids["Ann"]);
      EXPECT_TRUE(annGold == "100" || (mayKeepDevice && annGold == "7")) << annGold;
      EXPECT_EQ(CloudGold(ids["Bob"]), "200");
    }
  }
}

TEST_F(AccountPopupTest, TheDevicesOwnAccountLinksIfItIsEqualOrWasNeverStamped) {
  Launch("Ann");
  LogIn("Ann");
  RunFor(1);
  EXPECT_FALSE(Popup::Shown());

  // Eve's account is created directly at the backend, without starting the game, so no save has
  // been written to it. The device names her as its last account, and its 7 gold goes up without a
  // question.
  PowerOn("Eve");
  Social().Initialize({});
  RunFor(0.1f);
  Service<LocalSocial>().LogInAs("Eve");
  Backend().LogIn(Service<ServiceSettings>().backendTitleId, Social().CurrentToken()->token,
                  [this](const Reply<BackendLogin>& reply) { ids["Eve"] = reply.value.playerId; });
  RunFor(0.2f);
  Prepare("Eve");
  LogIn("Eve");
  RunFor(1);
  EXPECT_FALSE(Popup::Shown());
  EXPECT_EQ(CloudGold(ids["Eve"]), "7");
}

TEST_F(AccountPopupTest, TheCheckAtLaunchAndTheNoticesLoginButtonOpenIt) {
  Launch("Ann");
  PopupNotification::Instance()->Show({}, {}, {}, true);
  Press<PopupNotification>("btn_login");
  RunFor(1);
  EXPECT_FALSE(PopupNotification::Shown());
  Press<LoginSheet>("close");
  RunFor(2);
  Press<Popup>("btn_cancel");
  RunFor(1);

  LogIn("Ann");
  RunFor(1);
  // The cloud now differs from the phone, and the check at the next launch has to notice it
  // without the player opening the popup.
  Backend().WriteUserData({{"GOLD", "555"}}, {});  // as another device would
  Launch("Ann");
  Press<Popup>("conflict_keep_cloud");
  RunFor(3);
  EXPECT_EQ(Profile().Gold(), 555);
}

}  // namespace
}  // namespace sf
