/*
 * Checks the player's stored data across relaunches: daily and weekly counters, dates, gold, rank
 * points, language and damaged saves. The usual path is to write through a setter or straight into
 * Prefs, call Relaunch and compare what the loaded objects answer. WallClock is set by hand where
 * the date matters, while Step and RunFor drive what depends on game time.
 */
#include "engine/platform/device.h"
#include "foundation/storage/stored_dates.h"
#include "support/data_test.h"

namespace sf {
namespace {

using namespace std::chrono_literals;
using ProfileTest = DataTest;

TEST_F(ProfileTest, DailyGiftComesOnceForEachDayOfPlay) {
  EXPECT_TRUE(Profile().canTakeDailyGift);
  Relaunch();
  EXPECT_TRUE(Profile().canTakeDailyGift) << "it has not been claimed";
  // Stands for the claim: with 0 stored, a relaunch on the same date offers no gift and leaves the
  // day count at 1.
  Prefs().SetInt(Const::TAKE_DAILY, 0);
  Relaunch();
  EXPECT_FALSE(Profile().canTakeDailyGift);
  EXPECT_EQ(Prefs().GetInt(Const::DAILY_GIFT), 1);

  WallClock::Set(MakeDate(2026, 3, 9));
  Relaunch();
  EXPECT_TRUE(Profile().canTakeDailyGift);
  EXPECT_EQ(Prefs().GetInt(Const::DAILY_GIFT), 2);
}

TEST_F(ProfileTest, WeekWrapsOnTheEighthDay) {
  // Marks a claim on the last day of the week, to see when the claims are cleared.
  Prefs().SetInt(PlayerData::WeekClaimKey(6), 1);
  for (int day = 1; day <= 7; ++day) {
    WallClock::Set(MakeDate(2026, 3, 1 + day));
    Relaunch();
    // The first launch is day 0, so the seventh date after it makes 7 % 7 = 0, and the new week
    // clears the claim.
    EXPECT_EQ(Profile().Day(), day % 7);
    EXPECT_EQ(Prefs().GetInt(PlayerData::WeekClaimKey(6)), day == 7 ? 0 : 1);
  }
}

TEST_F(ProfileTest, ChallengeCountersResetWhenTheDayOfTheMonthChanges) {
  // Only the day of the month is compared: the 1st of February keeps the count just like the 1st
  // of March, and the 28th resets it. Text that is no date resets it as well.
  const std::pair<const char*, int> cases[] = {
      {"3/1/2026 12:05:00 AM", 2}, {"2/1/2026 3:07:09 PM", 2}, {"2/28/2026 3:07:09 PM", 0}, {"soon", 0}};
  for (const auto& [lastReset, count] : cases) {
    Prefs().SetString(DailyChallengesDataManager::lastDayChallenge, lastReset);
    Prefs().SetInt(DailyChallengesDataManager::countCombat, 2);
    Relaunch();
    EXPECT_EQ(Prefs().GetInt(DailyChallengesDataManager::countCombat), count) << lastReset;
  }
}

TEST_F(ProfileTest, TimesAreStoredAsExactTextAndReadBack) {
  const DateTime time = MakeDate(2024, 1, 5, 15, 7, 9);
  Profile().SetFirstTimePlay(time);
  Profile().SetTimeSpinLuckyWheel(time + 250ms);
  // 26 hours and 5 seconds become one day, two hours and five seconds in the text below.
  Profile().SetTimeDay7(26h + 5s);
  EXPECT_EQ(Prefs().GetString(Sync::FIRSTTIMEPLAY), "1/5/2024 3:07:09 PM");
  EXPECT_EQ(Prefs().GetString("key_time_spin"), R"("2024-01-05T15:07:09.25+00:00")");
  EXPECT_EQ(Prefs().GetString("key_Day_7"), R"("1.02:00:05")");
  Relaunch();
  EXPECT_EQ(Profile().FirstTimePlay(), time);
  EXPECT_EQ(Profile().TimeSpinLuckyWheel(), time + 250ms);
  EXPECT_EQ(Profile().TimeDay7(), 26h + 5s);

  Profile().SetTimeSpinLuckyWheel(time);
  // A whole second is written without a fraction, whereas 250ms gave .25 above.
  EXPECT_EQ(Prefs().GetString("key_time_spin"), R"("2024-01-05T15:07:09+00:00")");
}

TEST_F(ProfileTest, DisplayedGoldEndsOnTheLatestAmount) {
  Profile().SetGold(1000);
  // The display moves a fiftieth of the way at once, 1000 / 50 = 20, and the 49 steps after it add
  // the other 980.
  EXPECT_EQ(Profile().FakeGold(), 20);
  Step(49);
  EXPECT_EQ(Profile().FakeGold(), 1000);
  Profile().AddGold(-99);
  Step(5);
  // Comes while the display is still counting down to 901, so two changes overlap; it must end on
  // 901 + 4000 = 4901.
  Profile().AddGold(4000);
  RunFor(3);
  EXPECT_EQ(Profile().FakeGold(), 4901);
}

TEST_F(ProfileTest, RankPointsCountOnlyWhileLoggedIn) {
  std::vector<std::string> posted;
  Hooks().SendValueToLeaderboard.Connect(&Scene(), [&](const std::string& board, int) { posted.push_back(board); });
  Profile().SetRankPoint(3);
  // Logged out, the points are not stored, and the list at the end shows that nothing was posted
  // either.
  EXPECT_FALSE(Prefs().HasKey(Const::RANK_POINT));
  Hooks().isLoggedIn = [] { return true; };
  Profile().SetRankPoint(3);
  EXPECT_EQ(Prefs().GetInt(Const::RANK_POINT), 3);
  EXPECT_EQ(posted, (std::vector<std::string>{"Honor PvP", "Weekly PvP Leaderboard"}));
}

TEST_F(ProfileTest, TickFollowsGameTime) {
  int ticks = 0;
  State().EvtCounttime.Connect(&Scene(), [&] { ++ticks; });
  Time::SetScale(0);
  RunFor(10);
  EXPECT_EQ(ticks, 0);
  Time::SetScale(2);
  RunFor(5);
  // One tick for each game second: 5 seconds at scale 2 make 10.
  EXPECT_EQ(ticks, 10);
}

TEST_F(ProfileTest, LanguageIsTheStoredOneElseTheDevicesElseEnglish) {
  // Stored language, device language, expected result. An unknown stored code such as XX is passed
  // over in favour of the device's language.
  const std::array<const char*, 3> cases[] = {
      {"", "pt", "BR"}, {"", "fr", "EN"}, {"VI", "pt", "VI"}, {"XX", "es", "MX"}};
  for (const auto& [stored, device, expected] : cases) {
    Prefs().SetString("SETTING_LANG", stored);
    Service<Device>().language = device;
    Relaunch();
    EXPECT_EQ(Prefs().GetString("SETTING_LANG"), expected);
  }
  // Relies on the last case above, which leaves the game in MX. The mission text below then has to
  // change with SetLanguage alone, without a relaunch.
  EXPECT_EQ(GameLanguage::LocalizeUnitName(UnitSkin::ICE, UnitType::ARCHER), "Arquero de Hielo");
  GameLanguage::Instance()->SetLanguage("EN");
  EXPECT_EQ(Achievement::Instance()->AchivemenData(TypeMisson::DailyKillMages)->content, "Defeat enemy mages");
  EXPECT_EQ(GameLanguage::Get("no_such_key"), "empty!!");
}

TEST_F(ProfileTest, ReloadAfterAWipeKeepsNothingOfTheOldAccount) {
  Profile().SetGold(500);
  Army().SetLevel(UnitType::SWORD, 9);
  CharacterData::Instance()->DataTechnology(TechnologyType::HpTech).level = 4;
  // This credit has not been through a frame yet, so the reload must not write it into the wiped
  // save.
  Achievement::Instance()->SetAchivement(TypeMisson::DailyKillMages);
  Prefs().DeleteAll();
  Relaunch();
  // The old object must be replaced, not joined by a second one.
  EXPECT_EQ(Persistent().FindAll<PlayerData>().size(), 1u);
  EXPECT_EQ(Profile().Gold(), 0);
  EXPECT_EQ(Army().GetLevel(UnitType::SWORD), 0);
  EXPECT_EQ(CharacterData::Instance()->GetGoldForUpgradeTechnology(), 1000);
  EXPECT_EQ(Achievement::Instance()->AchivemenData(TypeMisson::DailyKillMages)->count, 0);
}

TEST_F(ProfileTest, GarbageInAnyKeyHarmsNoOther) {
  Profile().SetGold(77);
  Profile().SetHighestLevel(12);
  Profile().SetTimeSpinLuckyWheel(WallClock::Now());
  Profile().SetTimeDay7(1h);
  Army().SetLevel(UnitType::SWORD, 3);
  Army().SetTalent(UnitType::SWORD, 0, 11);
  Army().SetEquipSkin(UnitType::SWORD, UnitSkin::ICE);
  Army().SetStatueLevels(2);
  Tables().Powerup(3)->SetAmount(2);
  // A snapshot with many keys filled; each round writes all of it back, so damage from the round
  // before does not linger.
  const Store::Values sound = Prefs().All();

  const Store::Value garbage[] = {"",         "0", "{}", "[[]]", "[{}]", "[1e99]", "null", "\xff_@_-9_2147483647_99@99",
                                  0x7fffffff, -7,  1.5f};
  // Exactly one branch applies, and it stores the value under its own type, whatever type the key
  // held before.
  const auto write = [](const std::string& key, const Store::Value& value) {
    if (const int* number = std::get_if<int>(&value)) Prefs().SetInt(key, *number);
    if (const float* real = std::get_if<float>(&value)) Prefs().SetFloat(key, *real);
    if (const std::string* text = std::get_if<std::string>(&value)) Prefs().SetString(key, *text);
  };
  Log::SetLevel(Log::Level::Error);
  for (const Store::Value& value : garbage) {
    // Spoils every second key, then the other half, so a key is seen both damaged and as the sound
    // neighbour of damaged ones. With 11 values that makes 22 relaunches.
    for (const bool spoilEvenKeys : {true, false}) {
      bool spoil = spoilEvenKeys;
      // The exchange returns the current flag and flips it for the next key.
      for (const auto& [key, soundValue] : sound) write(key, std::exchange(spoil, !spoil) ? value : soundValue);
      const Store::Values before = Prefs().All();
      Relaunch();
      EXPECT_GT(Profile().POWER(), 0);
      EXPECT_TRUE(Tables().SKIN().IsUnlock(UnitType::SWORD, UnitSkin::NONE));
      EXPECT_NE(Achievement::Instance()->AchivemenData(TypeMisson::DailySpinLuckyWheel), nullptr);
      // Loading must leave these keys just as they were, garbage included, and not store defaults
      // over them.
      for (const char* key : {"key_gold", "highest_level", "unit_upgrade", "unit_talent", "power_up", Sync::SKINUNIT}) {
        EXPECT_TRUE(Prefs().All().at(key) == before.at(key)) << key;
      }
    }
  }
}

}  // namespace
}  // namespace sf
