/*
 * Compares what the game reports, and what it takes from its remote configuration, with exact
 * expected values. Events are captured from the journal as text while a report runs, so their
 * order, padding and number types all count. Configuration tests write a file for a new device and
 * then launch on it, because the values are taken up during the launch. The last test checks the
 * stored text of a key-value mirror, using two instances on one device.
 */
#include <fstream>

#include "battle/ai/ai_tables.h"
#include "foundation/screen_hooks.h"
#include "online/account/key_ownership.h"
#include "online/account/prefs_online.h"
#include "online/analytics/global_event_manager.h"
#include "services/local/event_journal.h"
#include "support/online_test.h"

namespace sf {
namespace {

class AnalyticsTest : public OnlineTest {
 protected:
  /// Launches a fresh device on a remote configuration of these members, besides the two required ones.
  void LaunchWith(const std::string& members) {
    // A new device name for each launch keeps stored values of an earlier case out of the next
    // one.
    PowerOn(std::to_string(++devices_));
    // The stream is a temporary, so the file is closed at the end of this statement, before Start.
    // The fixed part ends in a comma, so `members` must not be empty.
    std::ofstream(CloudFile("remote_config.json")) << R"({"active_pvp_mode": 1, "active_spawn": 0, )" << members << "}";
    Start();
    RunFor(1);
  }

  /// What reaches the services during `report`.
  static std::string Logged(const Action& report) {
    std::vector<std::string> events;
    Object listener;
    Service<EventJournal>().recorded.Connect(&listener, [&](const JournalEntry& entry) {
      // Entries of the "social" service are written by name alone, even when they carry
      // parameters.
      const bool bare = entry.parameters.empty() || entry.service == "social";
      events.push_back(entry.name + (bare ? "" : ParametersAsText(entry.parameters)));
    });
    report();
    return fmt::to_string(fmt::join(events, " "));
  }

  static AppConfig& Config() { return *AppConfig::Instance(); }

 private:
  int devices_ = 0;
};

TEST_F(AnalyticsTest, EventsKeepTheirOrderPaddingAndTypes) {
  Launch("phone");
  GlobalEventManager& hub = *GlobalEventManager::Instance();
  Profile().SetHighestEndlessLevel(31);
  // The cases run in order on one device and share its counters. The second purchase therefore
  // reports amount 2 and no first purchase, and the repeated weekly claim adds no second event.
  // Level indexes start at 0 and are written from 1 in five digits: 49 becomes 00050.
  const std::pair<Action, std::string> cases[] = {
      {[&] { hub.OnPlayLevel(49); }, R"(z_level_play_00050hard level_play{"level":"00050"} game_play)"},
      {[&] { hub.OnRetryLevel(50); }, R"(level_retry{"level":"00051"})"},
      {[&] { hub.OnWinLevel(2); }, "z_level_win_hard00003"},
      {[&] { hub.OnWinEndless(); }, "camp_win game_win"},
      {[&] {
         // The miner's {12, 3, 9} is written as 010_12_3: the last number plus one, in three
         // digits, then the first two. Units left at zero give 001_0_0.
         hub.OnLevelLose({.level = 3, .playTime = 80, .units = {{{12, 3, 9}}}, .attempts = 2});
       },
       R"(level_lose{"level":"00004","playing_time":"80","miner":"010_12_3","swordman":"001_0_0","archer":"001_0_0",)"
       R"("spearman":"001_0_0","mage":"001_0_0","giant":"001_0_0","statue_level":"001","order_retreat":"0",)"
       R"("order_defense":"0","order_attack":"0","attempts":"2","population":"0","booster_usage":""} game_lose)"},
      {[&] { hub.OnPowerupUse(PowerupName::HealAll, 0); },
       R"(resource_spend{"type":"Booster","source":"Level_00001","name":"HealAll","amount":1})"},
      {[&] { hub.OnGetTalent(UnitType::MINION, 5); },
       R"(resource_earn{"type":"TalentItem","source":"InUpgrade","name":"Archer_Talent05","amount":null})"},
      {[&] { hub.OnCompleteVideoAds(AdsLocation{30}); },
       R"(ads_rewarded_complete{"location":"30"} count_rewarded_completed_1 ads_rewarded_times{"amount":"1"})"},
      {[&] { hub.OnWeeklyGiftClaim(2), hub.OnWeeklyGiftClaim(2); }, "weekly_gifts_2"},
      {[&] { hub.OnIAPComplete(IAPPackName::RemoveAds, IAPLocation::Shop, "unknown"); },
       R"(iap_completed{"pack":"RemoveAds","location":"Shop","amount":"1","level":"00001","test":"0","value":0.0,)"
       R"("currency":"USD"} fb_mobile_purchase iap_complete iap_first_completed{"level":"00001","pack":"RemoveAds",)"
       R"("location":"Shop","test":"0","day":"1"} iap_first_complete iap_completed_times{"amount":"1"})"},
      {[&] { hub.OnIAPComplete(IAPPackName::RemoveAds, IAPLocation::Shop, "remove_ads_sale"); },
       R"(iap_completed{"pack":"RemoveAds","location":"Shop","amount":"2","level":"00001","test":"0","value":2.99,)"
       R"("currency":"USD"} fb_mobile_purchase iap_complete iap_completed_times{"amount":"2"})"}};
  for (const auto& [report, expected] : cases) EXPECT_EQ(Logged(report), expected);

  // The reports above have stored many keys. A news ID that equalled one of them would clash with
  // the game's own data, so none may be accepted as an ID.
  for (const auto& [key, value] : Prefs().All())
    EXPECT_FALSE(CanBeNewsId(key)) << key << " is not listed as the game's";
}

TEST_F(AnalyticsTest, TheConfigurationAppliesInOrderUpToABadValue) {
  // The banner setting comes before the unreadable quota and is applied; the unlock level comes
  // after it and is not. SPAM_ADS stays on here, but is off after the complete pass below.
  LaunchWith(R"("remove_banner": "1", "pvp_daily_quota": "lots", "pvp_unlock_level": 2)");
  EXPECT_FALSE(Config().ACTIVE_BANNER);
  EXPECT_NE(Config().PVP_LEVEL_UNLOCK(), 2);
  EXPECT_TRUE(Config().SPAM_ADS());

  LaunchWith(R"("pvp_unlock_level": 2, "pvp_strategy": "0_2,1_5 2_4")");
  EXPECT_EQ(AITables::Instance()->formationData.listFormations.size(), 2u);
  EXPECT_EQ(Config().PVP_LEVEL_UNLOCK(), 2);
  EXPECT_FALSE(Config().SPAM_ADS());
}

TEST_F(AnalyticsTest, NewsIsTakenWholeOrNotAtAllAndAgainAfterARestart) {
  // The four refusals are an amount that is no number, a missing content, an ID that is one of the
  // game's own keys, and an empty ID.
  for (const char* refused : {R"("News_ID": "spring", "News_Content": "a", "News_Rewards": "gold_x")",
                              R"("News_ID": "spring", "News_Rewards": "gold_1")",
                              R"("News_ID": "BOUGHT_PACK_1", "News_Content": "a", "News_Rewards": "gold_1")",
                              R"("News_ID": "", "News_Content": "a", "News_Rewards": "gold_1")"}) {
    LaunchWith(refused);
    EXPECT_FALSE(Config().hasNews || !Config().newsID.empty() || Prefs().HasKey("WHATS_NEW")) << refused;
  }

  // The reward booster_99_1 is left out without spoiling the rest. After the restart the list must
  // still hold two rewards, not each of them twice.
  LaunchWith(R"("News_ID": "spring", "News_Content": "a~b", "News_Rewards": "gold_500,booster_99_1,gem_10")");
  UiHooks().RestartGame();
  RunFor(1);
  EXPECT_TRUE(Config().hasNews);
  EXPECT_EQ(Config().newsContent, "a\nb\n");
  EXPECT_EQ(Config().listNewsRewards, (RewardList{GameReward::Gold(500), GameReward::Gem(10)}));
}

TEST_F(AnalyticsTest, TheMirrorKeepsItsFormat) {
  PowerOn("phone");
  PrefsOnline first;
  // Asking for a missing key also records its default, which is why "absent" appears in the stored
  // text below.
  EXPECT_EQ(first.GetInt("absent", 5), 5);
  first.SetBool("flag", true);
  first.UploadData();

  PrefsOnline second;
  // Set before Init loads the stored data, and it wins: "flag" ends as the INT 0, not as the
  // earlier bool, while "absent" is added from the store.
  second.SetInt("flag", 0);
  second.Init();
  second.UploadData();
  EXPECT_EQ(
      Prefs().GetString(PrefsOnline::SAVEKEY_PrefsOnline),
      R"({"Datas":[{"Key":"flag","Value":"0","ValueType":"INT"},{"Key":"absent","Value":"5","ValueType":"INT"}]})");
}

}  // namespace
}  // namespace sf
