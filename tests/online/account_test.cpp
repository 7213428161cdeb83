/*
 * Follows a player's save between a device and the cloud, with a local backend answering the
 * requests. The fixture powers a device on, starts the game, records what the login signals report
 * and logs in through the login sheet; the tests then compare the device's stored keys with the
 * backend's copy. Several scenarios first leave one account's save in the cloud, then reopen the
 * same or another device on it. The short runs of time between steps let sheets and requests
 * finish, so they belong to the order.
 */
#include "online/account/cloud_save.h"
#include "online/account/facebook_login_manager.h"
#include "online/account/get_remote_texture.h"
#include "online/account/play_fap_manager.h"
#include "online/analytics/global_event_manager.h"
#include "online/sheets/login_sheet.h"
#include "services/local/local_backend.h"
#include "support/online_test.h"

namespace sf {
namespace {

// The recorded facts and counts live as long as one test and add up over the devices it opens,
// unless the test resets them.
class AccountTest : public OnlineTest {
 protected:
  static FacebookLoginManager& Account() { return *FacebookLoginManager::Instance(); }
  static PlayFapManager& Cloud() { return *PlayFapManager::Instance(); }
  static CloudValues CloudSave() { return Service<LocalBackend>().DataOf(Cloud().ID); }

  /// The test stands in for the account's popup, which would otherwise answer these.
  void Listen() {
    Account().facebookLoginSuccess.DisconnectAll();
    Account().evtSaveConflict.DisconnectAll();
    Account().facebookLoginSuccess.Connect(&Persistent(), [this](bool a, bool b, bool c) { facts = {a, b, c}; });
    Account().facebookLoginError.Connect(&Persistent(), [this] { ++errors; });
    Account().evtSaveConflict.Connect(&Persistent(), [this] { ++conflicts; });
  }

  // Listening begins after Start but before time runs, so what the launch reports in its first
  // second is counted. The status is set in the same gap, which lets a launch begin inside a
  // battle.
  void Open(const std::string& device, PLAYER_STATUS status = PLAYER_STATUS::NONE) {
    PowerOn(device);
    Start();
    GlobalSetting::Instance()->SetStatus(status);
    Listen();
    RunFor(1);
  }

  // The first wait lets the sheet appear, the second lets the login be answered. A name that
  // already has an account gets that account back.
  void LogIn(const std::string& name) {
    Account().OnClickFacebookLogin();
    RunFor(0.1f);
    Persistent().Find<LoginSheet>()->Find<TextField>()->SetText(name);
    Press<LoginSheet>("create");
    RunFor(0.5f);
  }

  /// Leaves Ann logged in on the phone, with a well-played save in the cloud.
  void UploadFromPhone() {
    PowerOn("phone");
    // Written between PowerOn and Start, so that the launch itself already finds these flags set.
    for (const char* key : {"BOUGHT_PACK_1", "STAR_LEVEL_COUNT", "INTER_AD_COUNT", "FIRST_TIME_OPEN",
                            "Complete_Tut_Endless", "TUTORIAL_GAMEPLAY", "TUTORIAL_BOOSTER"})
      Prefs().SetInt(key, 1);
    Start();
    Listen();
    RunFor(1);
    Profile().SetGold(1234);
    Profile().SetGem(56);
    Profile().SetHighestLevel(9);
    Profile().SetTimeSpinLuckyWheel(MakeDate(2026, 4, 1));
    UnitUpgrade::Instance()->SetLevel(UnitType::SPEAR, 7);
    DataManager::Instance()->SKIN().Unlock(UnitType::MINER, UnitSkin::ICE);
    DataManager::Instance()->Powerup(3)->SetAmount(4);
    GlobalSetting::Instance()->RemoveAds();
    LogIn("Ann");
    Account().SendFacebookUserData();
    RunFor(0.1f);
  }

  /// Valid account, new account, first login on the device.
  std::array<bool, 3> facts{};
  int errors = 0;
  int conflicts = 0;
};

TEST_F(AccountTest, AProfileTravelsBetweenDevicesAndEveryManagerReloads) {
  UploadFromPhone();
  EXPECT_EQ(facts, (std::array{false, true, true}));
  EXPECT_EQ(CloudSave()["USER_NAME"], "Ann");
  CloudValues uploaded = LocalValues(DownloadKeys());

  Open("tablet");
  LogIn("Ann");
  // The account exists by now, so the second fact turns false; the third stays true because the
  // tablet has seen no login before.
  EXPECT_EQ(facts, (std::array{false, false, true}));
  Account().LoadFacebookData();
  RunFor(3);

  // Only keys that held something on the phone are compared. Indexing gives an empty string for a
  // key the phone lacked, so extra keys on the tablet pass.
  for (const auto& [key, value] : LocalValues(DownloadKeys())) {
    if (!uploaded[key].empty()) {
      EXPECT_EQ(value, uploaded[key]) << key;
    }
  }
  EXPECT_EQ(Profile().Gold(), 1234);
  EXPECT_EQ(Profile().TimeSpinLuckyWheel(), MakeDate(2026, 4, 1));
  EXPECT_EQ(UnitUpgrade::Instance()->GetLevel(UnitType::SPEAR), 7);
  EXPECT_TRUE(DataManager::Instance()->SKIN().IsUnlock(UnitType::MINER, UnitSkin::ICE));
  EXPECT_EQ(DataManager::Instance()->Powerup(3)->Amount(), 4);
  EXPECT_FALSE(GlobalSetting::Instance()->canShowAds);
  EXPECT_EQ(Prefs().GetInt(Const::GOLD_EARN_RATE), 2);
  EXPECT_TRUE(Prefs().HasKey(Sync::FIRSTTIMEOPPEN));
  EXPECT_TRUE(Prefs().HasKey(Sync::TUTORIALCAMPAIGN));
  // The lessons' own flags stay with the device: a new device plays the lessons again.
  EXPECT_FALSE(Prefs().HasKey("TUTORIAL_GAMEPLAY"));
  EXPECT_FALSE(Prefs().HasKey("TUTORIAL_BOOSTER"));
  EXPECT_FALSE(Prefs().HasKey(Sync::SPIN)) << "the first spin's prize is still to come";
  EXPECT_FALSE(Prefs().HasKey(Sync::SKINSTATUE) && Prefs().GetString(Sync::SKINSTATUE) == "0");

  EXPECT_EQ(conflicts + errors, 0);
  Profile().SetHighestLevel(10);
  // No time runs between the change and this check, so the write must reach the backend within the
  // setter's call.
  EXPECT_EQ(CloudSave()["HIGHEST_LEVEL"], "10") << "writes go out again";
}

TEST_F(AccountTest, ADownloadThatIsCutShortOrHoldsGarbageChangesNothing) {
  // The empty entry damages nothing: it marks the round in which the connection drops during the
  // download. The other four each put a value of the wrong form under one key.
  const CloudValues garbage[] = {{},
                                 {{"RANK_POINT", "many"}},
                                 {{"SKIN_UNIT_JSON", "[{"}},
                                 {{"SYNC_PROGRESS_JSON", R"({"key_day":"x"})"}},
                                 {{"TIME_PROGRESS_JSON", "[]"}}};
  UploadFromPhone();
  const CloudValues sound = CloudSave();
  for (const CloudValues& damage : garbage) {
    Open("tablet");
    LogIn("Ann");
    // Earlier rounds left their damage in the same account, so the sound save is written back
    // before this round's damage goes on top.
    for (const auto& entry : sound) Backend().WriteUserData({entry}, {});
    Backend().WriteUserData(damage, {});
    const CloudValues cloudBefore = CloudSave(), deviceBefore = LocalValues(DownloadKeys());
    errors = 0;

    Account().LoadFacebookData();
    Service<Device>().online = !damage.empty();
    RunFor(2);
    Service<Device>().online = true;
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(Account().isLoggedIn());
    EXPECT_EQ(LocalValues(DownloadKeys()), deviceBefore);
    EXPECT_EQ(Prefs().GetString(Const::LAST_FACEBOOK_LOGIN_ID), "");
    // The failed download has to leave the player logged out, so this change must stay on the
    // device and the cloud copy must not move.
    Profile().SetHighestLevel(1);
    EXPECT_EQ(CloudSave(), cloudBefore);
  }
}

TEST_F(AccountTest, ADownloadWritesOnlyTheKeysItMay) {
  PowerOn("phone");
  // From the progress values key_day and spring are taken, while the 9 for GOLD_EARN_RATE, the 0
  // for show_ads and the empty key are passed over.
  const auto changes =
      PlanRestore({{"SYNC_PROGRESS_JSON", R"({"GOLD_EARN_RATE":9,"show_ads":0,"":1,"spring":1,"key_day":3})"},
                   {"TIME_PROGRESS_JSON", R"({"unit_upgrade":"9_9"})"},
                   {"TECHNOLOGY", "0"}});
  // Gives Apply a key to remove: a downloaded "0" here deletes the key instead of being stored.
  Prefs().SetString("TECHNOLOGY", "[]");
  Apply(changes.value());
  EXPECT_EQ(Prefs().GetInt("GOLD_EARN_RATE"), 1);
  EXPECT_EQ(Prefs().GetInt("show_ads"), 1);
  EXPECT_EQ(Prefs().GetString("unit_upgrade"), "0_0_0_0_0_0_0_0");
  EXPECT_EQ(Prefs().GetString(Sync::DATA), R"({"key_day":3,"spring":1})");
  EXPECT_EQ(Prefs().GetInt("spring"), 1);
  EXPECT_FALSE(Prefs().HasKey("TECHNOLOGY"));
}

TEST_F(AccountTest, AConflictFoundInABattleHoldsWritesUntilThePlayerHasChosen) {
  UploadFromPhone();
  Open("phone");
  EXPECT_EQ(conflicts, 0);
  Backend().WriteUserData({{"GOLD", "9999"}}, {});  // as another device would

  Open("phone", PLAYER_STATUS::PLAYING_STORY);
  // The device now holds 1234 + 6 = 1240 gold, while the cloud must keep 9999 even after a direct
  // Upload.
  Profile().AddGold(6);
  Cloud().Upload({Const::GOLD});
  EXPECT_EQ(conflicts, 0);
  EXPECT_EQ(CloudSave()["GOLD"], "9999");

  // Leaving the battle releases the conflict that was held back. Sending the save then settles it
  // for the device, and 1240 replaces 9999.
  GlobalSetting::Instance()->SetStatus(PLAYER_STATUS::NONE);
  RunFor(0.1f);
  EXPECT_EQ(conflicts, 1);
  Account().SendFacebookUserData();
  EXPECT_EQ(CloudSave()["GOLD"], "1240");
}

TEST_F(AccountTest, AWipeForANewAccountKeepsItsIdAndGivesItNothingOfTheOldSave) {
  UploadFromPhone();
  // Runs beside the recording listener. It deletes the stored keys, the last login ID among them,
  // so the check below proves that the ID is present again after the restart.
  Account().facebookLoginSuccess.Connect(&Persistent(), [] {
    Prefs().DeleteAll();
    Account().Restart(false);
  });
  LogIn("Bob");
  // Bob's account is new, but this is not the phone's first login, since Ann came before him.
  EXPECT_EQ(facts, (std::array{false, true, false}));
  RunFor(2);
  EXPECT_EQ(Prefs().GetString(Const::LAST_FACEBOOK_LOGIN_ID), Account().facebookID);
  EXPECT_EQ(Profile().Gold(), 0);
  EXPECT_EQ(CloudSave()["HIGHEST_LEVEL"], "0");
  EXPECT_EQ(CloudSave()["SYNC_PROGRESS_JSON"].find(Sync::FIRSTTIMEOPPEN), std::string::npos);
  EXPECT_TRUE(GlobalEventManager::Instance()->EvtSendEvent.HasListeners());
}

TEST_F(AccountTest, AFirstLaunchStampsItsSaveOnTheDeviceAndSendsNothingWhileLoggedOut) {
  PowerOn("phone");
  const std::string launched = FormatDate(WallClock::Now());
  Start();
  RunFor(1);
  EXPECT_TRUE(Prefs().HasKey(Sync::SKINUNIT));
  EXPECT_EQ(Prefs().GetString(Const::LAST_UPDATE_TIME), launched);
  EXPECT_FALSE(Account().isLoggedIn());
  EXPECT_EQ(Network().requests[ServiceKind::Backend], 0);
}

TEST_F(AccountTest, ACancelledLoginAndAnOfflineLaunchEndLoggedOut) {
  UploadFromPhone();
  PowerOn("phone");
  // The phone remembers Ann's login, so the launch tries to resume it and fails. Open does not fit
  // here, because the connection must go between PowerOn and Start.
  Service<Device>().online = false;
  Start();
  Listen();
  RunFor(2);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(Account().isLoggedIn());

  Service<Device>().online = true;
  Account().OnClickFacebookLogin();
  RunFor(0.1f);
  Press<LoginSheet>("close");
  RunFor(2);
  EXPECT_EQ(errors, 2);
}

TEST_F(AccountTest, OfTwoOverlappingWeeklyReadsTheNewerWins) {
  UploadFromPhone();
  Profile().SetRankPoint(30);
  Cloud().GetWeeklyLeaderboardTop50();
  // The second read starts 0.07 seconds after the first, so that the two overlap. The list must
  // end with Ann's single row, not with one row from each answer.
  RunFor(0.07f);
  Cloud().GetWeeklyLeaderboardTop50();
  RunFor(1);
  ASSERT_EQ(Cloud().Top50Weekly.rows.size(), 1u);
  const PlayFabLeaderboardMember& row = Cloud().Top50Weekly.rows[0];
  EXPECT_EQ(std::tuple(row.rankPosition, row.rankPoint, row.name), std::tuple(1, 30, "Ann"));
  EXPECT_TRUE(row.avatar);

  Network().failing = {ServiceKind::Backend};
  Cloud().GetLeaderBoardAroundPlayer(Const::PVP_LEADERBOARD, 41);
  RunFor(1);
  EXPECT_FALSE(Cloud().DataAroundPlayerList.isFetching);
}

TEST_F(AccountTest, AnAvatarAddressCannotReachTheDevicesFiles) {
  PowerOn("phone");
  for (const char* address :
       {"", "file:///etc/hostname", "assets/images/icons/gem.svg", "local://pictures/../1/picture"}) {
    // Starts without a value, so the comparison fails both when a picture is delivered and when
    // the callback never runs.
    std::optional<Image> answer;
    GetRemoteTexture::Get(address, [&](Image picture) { answer = picture; });
    RunFor(0.1f);
    EXPECT_EQ(answer, Image()) << address;
  }
}

}  // namespace
}  // namespace sf
