/*
 * Loads the player's profile from the store into fields and writes each change back through the
 * setters. Gold and gems also fire an event and start a walk of the shown amount, which Update
 * moves on each frame. Some setters pass their value or key on to Hooks as well. The daily gift is
 * checked in the constructor, the week of gifts in Check7day, and both compare the day of the
 * month with a stored one.
 */
#include "foundation/profile/player_data.h"

#include <limits>

#include "engine/platform/store.h"
#include "foundation/army/power_score.h"
#include "foundation/hooks.h"
#include "foundation/rewards/achievement.h"
#include "foundation/storage/keys.h"
#include "foundation/storage/stored_dates.h"

namespace sf {
namespace {

constexpr char kGoldKey[] = "key_gold";
constexpr char kGemKey[] = "key_gem";
constexpr char kShardKey[] = "key_shard";
constexpr char kLevelKey[] = "selected_level";
constexpr char kHighestLevelKey[] = "highest_level";
constexpr char kHighestEndlessLevelKey[] = "highest_endless_level";
constexpr char kTechnologyCountKey[] = "amount_upgrade_technology";
constexpr char kAvatarKey[] = "key_avatar";
constexpr char kLockVibrateKey[] = "lockVibrate";
constexpr char kVibrateDefaultAppliedKey[] = "FirstLockVibrate";
constexpr char kDayKey[] = "key_day";
constexpr char kDay7Key[] = "day7";
constexpr char kTimeDay7Key[] = "key_Day_7";
constexpr char kTimeSpinKey[] = "key_time_spin";

/// A stored amount or index, which no sound save holds below 0.
int ReadCount(std::string_view key, int fallback = 0) { return std::max(0, Prefs().GetInt(key, fallback)); }

// Adds in 64 bits, then clamps, so neither end can overflow. Overspending isn't refused: 30 and
// -50 give 0.
int SaturatedSum(int amount, int change) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{amount} + change, 0, std::numeric_limits<int>::max()));
}

// Each key is set to 0 before SaveProgress, which gets only the key and not the value.
void ClearWeekClaims() {
  for (int day = 0; day < PlayerData::kDaysPerWeek; ++day) {
    Prefs().SetInt(PlayerData::WeekClaimKey(day), 0);
    Hooks().SaveProgress(PlayerData::WeekClaimKey(day));
  }
}

// Changes field and store together, so that the two can't drift apart.
void Keep(int& field, std::string_view key, int value) {
  field = value;
  Prefs().SetInt(key, value);
}

void Upload(const char* cloudKey, int value) { Hooks().UpdateUserData({{cloudKey, std::to_string(value)}}); }

}  // namespace

// Members are initialised in the order the class declares them, and some rely on it: the shown
// amounts start from gold_ and gem_, and highestLevel_ falls back to level_ when it was never
// stored. Moving those declarations would read fields not yet set. The stored day is held to 0 to
// 6, the places in the week.
PlayerData::PlayerData()
    : Singleton("PlayerData"),
      gold_(ReadCount(kGoldKey)),
      gem_(ReadCount(kGemKey)),
      shard_(ReadCount(kShardKey)),
      fakeGold_(gold_),
      fakeGem_(gem_),
      level_(ReadCount(kLevelKey)),
      highestLevel_(ReadCount(kHighestLevelKey, level_)),
      highestEndlessLevel_(ReadCount(kHighestEndlessLevelKey)),
      rankPoint_(ReadCount(Const::RANK_POINT)),
      amountUpgradeTechnology_(ReadCount(kTechnologyCountKey)),
      avatar_(ReadCount(kAvatarKey)),
      lockVibrate_(Prefs().GetInt(kLockVibrateKey) == 1),
      day_(std::min(ReadCount(kDayKey), kDaysPerWeek - 1)),
      day7_(Prefs().GetInt(kDay7Key)),
      timeDay7_(ReadStoredJsonTimeSpan(kTimeDay7Key).value_or(TimeSpan::zero())),
      timeSpinLuckyWheel_(ReadStoredJsonDate(kTimeSpinKey).value_or(WallClock::Now())) {
  CheckDailyGift();
  // Vibration is locked once per store, and the flag then keeps later launches from overriding the
  // player's choice.
  if (Prefs().GetInt(kVibrateDefaultAppliedKey) == 0) {
    SetLockVibrate(true);
    Prefs().SetInt(kVibrateDefaultAppliedKey, 1);
  }
}

void PlayerData::Update() {
  fakeGold_.Step();
  fakeGem_.Step();
}

// Listeners run before the store and the walk, so they see the new Gold but the old FakeGold. The
// lines after the event use gold_ rather than the argument: if a listener sets gold again, its
// amount is the one stored and walked to.
void PlayerData::SetGold(int gold) {
  gold_ = gold;
  EvtGoldChange(gold);
  Prefs().SetInt(kGoldKey, gold_);
  fakeGold_.WalkTo(gold_);
}

// Keeps the same order as SetGold, for the same reasons.
void PlayerData::SetGem(int gems) {
  gem_ = gems;
  EvtGemChange(gems);
  Prefs().SetInt(kGemKey, gem_);
  fakeGem_.WalkTo(gem_);
}

void PlayerData::SetShard(int shards) {
  // Has to come before Keep, while shard_ still holds the old amount.
  Hooks().UpdateShardDisplay(shard_, shards);
  Keep(shard_, kShardKey, shards);
}

void PlayerData::AddGold(int amount) { SetGold(SaturatedSum(gold_, amount)); }
void PlayerData::AddGem(int amount) { SetGem(SaturatedSum(gem_, amount)); }
void PlayerData::AddShard(int amount) { SetShard(SaturatedSum(shard_, amount)); }

void PlayerData::SetLevel(int index) { Keep(level_, kLevelKey, index); }

void PlayerData::SetHighestLevel(int levels) {
  Keep(highestLevel_, kHighestLevelKey, levels);
  Upload(Const::HIGHEST_LEVEL, levels);
}

void PlayerData::SetHighestEndlessLevel(int levels) {
  Keep(highestEndlessLevel_, kHighestEndlessLevelKey, levels);
  Upload(Const::HIGHEST_ENDLESS_LEVEL, levels);
}

void PlayerData::SetRankPoint(int points) {
  if (!Hooks().isLoggedIn()) return;
  Keep(rankPoint_, Const::RANK_POINT, points);
  Upload(Const::RANK_POINT, points);
  Hooks().SendValueToLeaderboard(Const::PVP_LEADERBOARD, points);
  Hooks().SendValueToLeaderboard(Const::WEEKLY_PVP_LEADERBOARD, points);
}

// Takes up a value that was written to the store without going through SetRankPoint.
void PlayerData::ReloadRankPoint() { rankPoint_ = ReadCount(Const::RANK_POINT); }

void PlayerData::SetAmountUpgradeTechnology(int count) { Keep(amountUpgradeTechnology_, kTechnologyCountKey, count); }

float PlayerData::POWER() const { return PlayerPowerScore(highestLevel_); }

void PlayerData::SetAvatar(int index) { Keep(avatar_, kAvatarKey, index); }

void PlayerData::SetLockVibrate(bool locked) {
  lockVibrate_ = locked;
  Prefs().SetInt(kLockVibrateKey, locked);
}

void PlayerData::SetDay(int day) {
  Keep(day_, kDayKey, day);
  Hooks().SaveProgress(kDayKey);
}

void PlayerData::SetDay7(int dayOfMonth) { Keep(day7_, kDay7Key, dayOfMonth); }

void PlayerData::SetTimeDay7(TimeSpan span) {
  timeDay7_ = span;
  StoreJsonTimeSpan(kTimeDay7Key, span);
}

void PlayerData::SetTimeSpinLuckyWheel(DateTime time) {
  timeSpinLuckyWheel_ = time;
  StoreJsonDate(kTimeSpinKey, time);
  Hooks().SaveTimeProcess(kTimeSpinKey);
}

// The fallback isn't stored, so until SetFirstTimePlay runs, each call gives the time of that
// call.
DateTime PlayerData::FirstTimePlay() const { return ReadStoredDate(Sync::FIRSTTIMEPLAY).value_or(WallClock::Now()); }

void PlayerData::SetFirstTimePlay(DateTime time) { StoreDate(Sync::FIRSTTIMEPLAY, time); }

// A count of 0 marks a profile that has had no gift day yet, and counts as a new day whatever date
// is stored. With 4 days counted, a new day stores 5 and offers the gift.
void PlayerData::CheckDailyGift() {
  Store& store = Prefs();
  const int today = DayOfMonth(WallClock::Now());
  const int days = ReadCount(Const::DAILY_GIFT);
  if (days == 0 || store.GetInt(Const::LAST_DAILY_GIFT) != today) {
    store.SetInt(Const::TAKE_DAILY, 1);
    store.SetInt(Const::LAST_DAILY_GIFT, today);
    store.SetInt(Const::DAILY_GIFT, SaturatedSum(days, 1));
  }
  // Read back from the store rather than assumed, so a second launch on the same day keeps the
  // state of the offer.
  canTakeDailyGift = store.GetInt(Const::TAKE_DAILY) == 1;
}

// Moves at most one place per call, however many days have passed: from 5 to 6, and from 6 back to
// 0 with the claims cleared. A second call on the same day changes nothing, so it can run both at
// launch and when the gifts open.
void PlayerData::Check7day() {
  const int today = DayOfMonth(WallClock::Now());
  day7_ = Prefs().GetInt(kDay7Key);
  // Without a stored day the week begins at 0, and neither missions nor claims are reset.
  if (!Prefs().HasKey(kDayKey)) {
    SetDay7(today);
    SetDay(0);
  } else if (day7_ != today) {
    SetDay7(today);
    Achievement::Instance()->ResetDailyMission();
    const bool newWeek = day_ >= kDaysPerWeek - 1;
    if (newWeek) ClearWeekClaims();
    SetDay(newWeek ? 0 : day_ + 1);
  }
}

}  // namespace sf
