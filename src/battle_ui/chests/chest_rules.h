#pragma once

#include <array>

#include "foundation/rewards/game_reward.h"

/// Stars, the chests that they and the campaign's milestones open, and what is in them.
namespace sf {

inline constexpr int kStarsPerChest = 3;
/// The levels that have a chest. The last one stands for the whole campaign.
inline constexpr std::array kMilestoneLevels{1, 4, 8, 13, 17};

/// The stars that have not been spent.
int StarCount();
void AddStar();
void SpendStarsOnChest();

enum class ChestState { Locked, Claimable, Claimed };
ChestState MilestoneChestState(int level);
/// The level whose victory unlocks a milestone's chest: the one after it, but for the last.
int LevelThatUnlocks(int milestoneLevel);
bool HasMilestoneChestToOpen();
void MarkMilestoneChestClaimed(int level);

/// Gold, gems and a booster, in any order. The very first draw is the richest of each, claimed or not.
RewardList DrawChestRewards();

}  // namespace sf
