/*
 * Checks the free gifts: the lucky wheel, the week calendar, the daily box, the hour gifts and the
 * dots that point to something affordable. Random draws are tested through functions that take the
 * roll as an argument, which makes their odds exact. The calendar and the hour gifts keep their
 * state in prefs, so those tests write keys, reopen the gifts and look at both the answer and what
 * was stored.
 */
#include "economy/badges/badges.h"
#include "economy/gifts/box_gift.h"
#include "economy/gifts/hour_gift_rules.h"
#include "economy/gifts/week_rules.h"
#include "economy/wheel/wheel_rules.h"
#include "foundation/storage/keys.h"
#include "support/data_test.h"

namespace sf {
namespace {

using namespace std::chrono_literals;
using Gifts = DataTest;

TEST(Wheel, RollsPickTheirSlotsAndAFirstSpinWinsWell) {
  // Each row holds a roll, its slot and its slot on a first spin. Slots 0 and 1 stay as they are
  // on a first spin, while the rows beyond slot 2 fall back to 2: a roll of 50 gives 7 normally
  // and 2 at first.
  const std::tuple<float, int, int> rollSlotFirstSlot[] = {{0, 0, 0},  {1, 0, 0},  {3, 1, 1},  {6, 2, 2},  {11, 3, 2},
                                                           {19, 4, 2}, {21, 5, 2}, {41, 6, 2}, {50, 7, 2}, {100, 7, 2}};
  for (const auto& [roll, slot, firstSlot] : rollSlotFirstSlot) {
    EXPECT_EQ(WheelSlotFor(roll, false), slot) << roll;
    EXPECT_EQ(WheelSlotFor(roll, true), firstSlot) << roll;
  }
}

TEST_F(Gifts, WheelStartsAtFullSpeedAndStopsOnEverySlot) {
  for (const RewardLuckySpin& slot : RollWheelSlots()) {
    for (const float seconds : {3, 4}) {
      // The first frame turns the wheel by 10 degrees, about 600 a second, whether the spin lasts
      // 3 or 4 seconds.
      EXPECT_NEAR(WheelAngleAt(1.0f / 60, seconds, slot.posZ), 10, 0.01f);
      // The remainder ignores whole turns and lies between -180 and 180, so an angle just short of
      // a full turn also counts as close.
      EXPECT_NEAR(std::remainder(WheelAngleAt(seconds, seconds, slot.posZ) - slot.posZ, 360), 0, 0.01f);
    }
  }
}

TEST_F(Gifts, WeekStepsBackToAMissedDay) {
  struct Case {
    int day;
    std::vector<int> claimed, offered;
    int dayAfter;
  };
  // On day 2 with only day 0 claimed, the week steps back to day 1 and offers it. On day 1 with 0
  // and 1 claimed, it stays and offers nothing.
  const Case cases[] = {{0, {}, {0}, 0}, {1, {0, 1}, {}, 1},    {2, {0}, {1}, 1},
                        {1, {}, {0}, 0}, {3, {}, {0, 2, 3}, 2}, {6, {0, 1}, {2}, 2}};
  for (const Case& week : cases) {
    for (int day = 0; day < PlayerData::kDaysPerWeek; ++day) {
      // Unclaimed days are written as 0 too, because the claims of the previous case are still in
      // prefs.
      Prefs().SetInt(PlayerData::WeekClaimKey(day), std::ranges::count(week.claimed, day) > 0);
    }
    Profile().SetDay(week.day);
    const WeekOffer offer = OpenWeek();
    EXPECT_EQ(offer.days, week.offered) << week.day;
    EXPECT_EQ(offer.canClaim, !week.offered.empty()) << week.day;
    EXPECT_EQ(Profile().Day(), week.dayAfter) << week.day;
  }
}

TEST_F(Gifts, NewWeekClearsTheMirroredClaimsToo) {
  Profile().SetDay(6);
  ClaimWeekDays({6}, Claim::Plain);
  std::map<std::string, int> mirrored;
  Object listener;
  // Records the value a key has when it is announced. The cleared claim must therefore be stored
  // before the hook is called, or the listener would copy the old 1.
  Hooks().SaveProgress.Connect(&listener, [&](const std::string& key) { mirrored[key] = Prefs().GetInt(key); });
  // Day 6 is the last of the week, so the next day starts a new one.
  WallClock::Set(WallClock::Now() + 24h);
  Relaunch();
  EXPECT_EQ(mirrored.at(PlayerData::WeekClaimKey(6)), 0);
}

TEST_F(Gifts, DailyBoxFollowsItsOdds) {
  using enum REWARD_TYPE;
  std::map<std::pair<REWARD_TYPE, int>, int> rolls;
  for (int roll = 0; roll < 100; ++roll) {
    const GameReward gift = DailyGiftFor(roll);
    ++rolls[{gift.type, gift.value}];
  }
  // Each roll from 0 to 99 is used once, so these counts are percentages and add up to 100.
  const decltype(rolls) expected = {{{GOLD, 1000}, 21}, {{GOLD, 2000}, 10}, {{GOLD, 4000}, 4},  {{GEM, 20}, 20},
                                    {{GEM, 30}, 10},    {{GEM, 50}, 3},     {{POWERUP, 1}, 22}, {{POWERUP, 2}, 10}};
  EXPECT_EQ(rolls, expected);
}

TEST_F(Gifts, HourBoostersComeFromTheTwoLowRanks) {
  // Only ranks are compared, since the booster drawn within a rank may differ: 50 gives two of
  // rank 0, 75 one of rank 1 and 90 one of each.
  const std::pair<int, std::vector<int>> cases[] = {{49, {0}}, {50, {0, 0}}, {75, {1}}, {90, {0, 1}}};
  for (const auto& [roll, expected] : cases) {
    std::vector<int> ranks;
    for (const GameReward& booster : HourBoostersFor(roll)) ranks.push_back(Tables().Powerup(booster.id)->rank);
    EXPECT_EQ(ranks, expected) << roll;
  }
}

TEST_F(Gifts, HourGiftsAreKeptForTheDayAndDrawnAnewIfDamaged) {
  // Some texts cannot be parsed at all; others are well-formed lists whose contents must be
  // refused.
  const std::pair<const char*, const char*> damages[] = {
      {"LAST_TIME_HOUR_GIFT", "soon"},
      {"LIST_REWARD_HOURGIF_4", "[{"},
      {"LIST_REWARD_HOURGIF_4", R"([{"type":4,"id":99,"value":1}])"},
      {"LIST_REWARD_HOURGIF_4", R"([{"type":1,"id":0,"value":9999}])"}};
  for (const auto& [key, text] : damages) {
    const std::vector<RewardList> gifts = TodaysHourGifts();
    MarkHourGiftClaimed(2);
    // A second reading must return the same draw, and the claim of gift 2 makes 3 the next. Damage
    // to either key must start over at gift 0 and replace the bad text.
    EXPECT_EQ(TodaysHourGifts(), gifts);
    EXPECT_EQ(NextHourGift(), 3);

    Prefs().SetString(key, text);
    EXPECT_EQ(TodaysHourGifts().back().at(0).type, REWARD_TYPE::POWERUP) << text;
    EXPECT_EQ(NextHourGift(), 0) << text;
    EXPECT_NE(Prefs().GetString(key), text);
  }
}

TEST_F(Gifts, CurrencyDotsFollowThePurseAlsoAfterBeingHidden) {
  Canvas* screen = Scene().Add<Canvas>();
  const std::array<Node*, 3> dots = {screen->Add<NotiCanBuySkin>(), screen->Add<NotiCanSpendCurrency>(),
                                     screen->Add<NotiCanUpgrade>()};
  // Hiding and showing comes before the purse changes, so the dots must still follow it after
  // being switched on again.
  screen->SetActive(false);
  screen->SetActive(true);
  Profile().SetGem(0);
  const std::pair<int, std::array<bool, 3>> cases[] = {{Tables().SKIN().GetPrice(UnitSkin::BRONZE), {true, true, true}},
                                                       {100, {false, true, false}},
                                                       {99, {false, false, false}}};
  for (const auto& [gold, shown] : cases) {
    Profile().SetGold(gold);
    for (size_t i = 0; i < dots.size(); ++i)
      EXPECT_EQ(dots[i]->Find("badge")->IsActive(), shown[i]) << gold << " " << i;
  }
}

}  // namespace
}  // namespace sf
