/*
 * Keeps the unspent stars, the claimed milestones and the mark of the first draw in the
 * preferences, and rolls what a chest contains. Stars and claims are read from there at each
 * query, so a change shows at once. Spending stars, claiming a milestone and drawing rewards are
 * separate steps that do not check whether a chest may be opened, so callers must make sure of
 * that first.
 */
#include "battle_ui/chests/chest_rules.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/hooks.h"
#include "foundation/storage/keys.h"

namespace sf {
namespace {

constexpr char kStarsKey[] = "STAR_LEVEL_COUNT";

/// One size of prize, for each kind of reward.
struct Prize {
  /// A roll from 0 to 99 gives the first prize that it stays below.
  int rollsBelow;
  int gold;
  int gems;
  // Only boosters of exactly this rank are drawn.
  int boosterRank;
  int boosters;
};
// The bounds are cumulative and must ascend: 60, 30 and 10 percent. The roll stays below the last
// bound, so the search in RollPrize always finds a prize.
constexpr std::array kPrizes{Prize{60, 500, 10, 0, 1}, Prize{90, 1000, 20, 0, 2}, Prize{100, 2000, 50, 1, 1}};

const Prize& RollPrize() {
  const int roll = Random::Range(0, kPrizes.back().rollsBelow);
  return *std::ranges::find_if(kPrizes, [roll](const Prize& prize) { return roll < prize.rollsBelow; });
}

GameReward RewardOf(REWARD_TYPE type, const Prize& prize) {
  if (type == REWARD_TYPE::GOLD) return GameReward::Gold(prize.gold);
  if (type == REWARD_TYPE::GEM) return GameReward::Gem(prize.gems);
  std::vector<PowerupName> pool;
  for (const Powerup& booster : DataManager::Instance()->powerup_data.Powerups) {
    if (booster.rank == prize.boosterRank) pool.push_back(booster.Kind());
  }
  // If no booster has the wanted rank, the prize's gold takes its place.
  return pool.empty() ? GameReward::Gold(prize.gold) : GameReward::Booster(Random::Pick(pool), prize.boosters);
}

std::string ClaimedKey(int level) { return Format("RECEIVED_CHEST_LEVEL_{0}", level); }

}  // namespace

int StarCount() { return Prefs().GetInt(kStarsKey); }

void AddStar() {
  Prefs().SetInt(kStarsKey, StarCount() + 1);
  Hooks().UpdateUserData({{Const::STAR_COUNT, std::to_string(StarCount())}});
}

// Expects at least three stars. Any surplus is kept, so 5 become 2.
void SpendStarsOnChest() { Prefs().SetInt(kStarsKey, StarCount() - kStarsPerChest); }

ChestState MilestoneChestState(int level) {
  // The last milestone has no later level to reach, so the completion flag decides. The others
  // need a higher level: the chest of 4 unlocks once HighestLevel is 5.
  const bool isReached = level == kMilestoneLevels.back() ? Prefs().GetInt(Const::COMPLETE_ALL_LEVEL) == 1
                                                          : PlayerData::Instance()->HighestLevel() > level;
  if (!isReached) return ChestState::Locked;
  return Prefs().HasKey(ClaimedKey(level)) ? ChestState::Claimed : ChestState::Claimable;
}

int LevelThatUnlocks(int milestoneLevel) { return std::min(milestoneLevel + 1, kMilestoneLevels.back()); }

bool HasMilestoneChestToOpen() {
  return std::ranges::count(kMilestoneLevels, ChestState::Claimable, MilestoneChestState) > 0;
}

void MarkMilestoneChestClaimed(int level) { Prefs().SetInt(ClaimedKey(level), 1); }

RewardList DrawChestRewards() {
  const bool isFirst = !Prefs().HasKey(Sync::OPENCHEST);
  std::array types{REWARD_TYPE::GOLD, REWARD_TYPE::GEM, REWARD_TYPE::POWERUP};
  Random::Shuffle(types);
  RewardList rewards;
  // Later draws roll for each kind separately, so one chest can mix sizes. The first takes 2000
  // gold, 50 gems and one booster of rank 1, if there is one.
  for (REWARD_TYPE type : types) rewards.push_back(RewardOf(type, isFirst ? kPrizes.back() : RollPrize()));
  if (isFirst) {
    Prefs().SetInt(Sync::OPENCHEST, 1);
    Hooks().SaveProgress(Sync::OPENCHEST);
  }
  return rewards;
}

}  // namespace sf
