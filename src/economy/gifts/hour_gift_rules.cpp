/*
 * Draws, stores and times the day's hour gifts. TodaysHourGifts is where a new day begins: it
 * clears the claims, draws the amounts and boosters, and stores the moment of the draw. The
 * waiting times are measured from that moment, and the claims are a single stored id, which means
 * gifts are taken strictly in order.
 */
#include "economy/gifts/hour_gift_rules.h"

#include "foundation/data_manager.h"
#include "foundation/storage/stored_dates.h"
#include "foundation/storage/stored_json.h"
#include "foundation/util/draws.h"

namespace sf {
namespace {

using namespace std::chrono_literals;

constexpr char kLastClaimedKey[] = "LAST_HOUR_GIFT";
constexpr char kDrawnAtKey[] = "LAST_TIME_HOUR_GIFT";
constexpr char kBoostersKey[] = "LIST_REWARD_HOURGIF_4";

/// A gift of gold or gems, whose amount is drawn each day.
struct AmountGift {
  REWARD_TYPE type;
  int minValue;
  int maxValue;
};

constexpr std::array<AmountGift, kHourGifts - 1> kAmountGifts = {{{REWARD_TYPE::GOLD, 500, 1000},
                                                                  {REWARD_TYPE::GEM, 10, 20},
                                                                  {REWARD_TYPE::GOLD, 1500, 2500},
                                                                  {REWARD_TYPE::GEM, 25, 40}}};
constexpr std::array<TimeSpan, kHourGifts> kDelays = {0min, 10min, 30min, 1h, 2h};

std::string AmountKey(int id) { return Format("HOUR_GIFT_{0}", id); }

// Without a stored date the draw counts as a day old, which makes today a new day and leaves no
// delay running.
DateTime DrawnAt() { return ReadStoredDate(kDrawnAtKey).value_or(WallClock::Now() - 24h); }

// Compares calendar days, not elapsed hours: gifts drawn at 23:50 are old at 00:10.
bool IsNewDay() { return DayOfYear(DrawnAt()) != DayOfYear(WallClock::Now()); }

GameReward AnyBoosterOfRank(int rank) {
  std::vector<PowerupName> pool;
  for (const Powerup& booster : DataManager::Instance()->powerup_data.Powerups) {
    if (booster.rank == rank) pool.push_back(booster.Kind());
  }
  if (pool.empty()) throw std::runtime_error(Format("The booster table has no booster of rank {0}", rank));
  return GameReward::Booster(Random::Pick(pool));
}

/// None unless the stored list is one that a draw could have made.
RewardList StoredBoosters() {
  const RewardList boosters = ReadStoredList(kBoostersKey, GameReward::FromJson);
  // One bad entry discards the whole list, and the empty result makes TodaysHourGifts draw again.
  const bool sound = std::ranges::all_of(boosters, [](const GameReward& reward) {
    return reward.type == REWARD_TYPE::POWERUP && reward.value > 0 && DataManager::Instance()->Powerup(reward.id);
  });
  return sound ? boosters : RewardList{};
}

void DrawNewDay() {
  MarkHourGiftClaimed(-1);
  for (int id = 0; id < std::ssize(kAmountGifts); ++id) {
    Prefs().SetInt(AmountKey(id), RandomInclusive(kAmountGifts[id].minValue, kAmountGifts[id].maxValue));
  }
  StoreList(kBoostersKey, HourBoostersFor(Random::Range(0, 100)), &GameReward::ToJson);
  // Stored last: if the booster draw throws, the day still counts as undrawn.
  StoreDate(kDrawnAtKey, WallClock::Now());
}

}  // namespace

// Stores hold the last claimed id, so -1 gives gift 0 and 4 gives 5, meaning none is left. Values
// outside that range are clamped first.
int NextHourGift() { return std::clamp(Prefs().GetInt(kLastClaimedKey, -1), -1, kHourGifts - 1) + 1; }

void MarkHourGiftClaimed(int id) { Prefs().SetInt(kLastClaimedKey, id); }

// Delays do not start at the previous claim: with a draw at 9:00, gift 2 has 20 minutes left at
// 9:10 whenever gift 1 was taken. An id outside 0 to 4 throws.
TimeSpan TimeUntilHourGift(int id) { return std::max(DrawnAt() + kDelays.at(id) - WallClock::Now(), TimeSpan::zero()); }

void ResetHourGiftsOnNewDay() {
  // The draw date stays as it was, so TodaysHourGifts still sees a new day and draws.
  if (IsNewDay()) MarkHourGiftClaimed(-1);
}

std::vector<RewardList> TodaysHourGifts() {
  if (IsNewDay() || StoredBoosters().empty()) DrawNewDay();
  std::vector<RewardList> gifts;
  for (int id = 0; id < std::ssize(kAmountGifts); ++id) {
    gifts.push_back({{kAmountGifts[id].type, 0, Prefs().GetInt(AmountKey(id))}});
  }
  // Must come last, since a gift's place in the list is its id.
  gifts.push_back(StoredBoosters());
  return gifts;
}

RewardList HourBoostersFor(int roll) {
  // The chances are 50% for one booster of rank 0, 25% for two, 15% for one of rank 1, and 10% for
  // one of each.
  if (roll < 50) return {AnyBoosterOfRank(0)};
  if (roll < 75) return {AnyBoosterOfRank(0), AnyBoosterOfRank(0)};
  if (roll < 90) return {AnyBoosterOfRank(1)};
  return {AnyBoosterOfRank(0), AnyBoosterOfRank(1)};
}

}  // namespace sf
