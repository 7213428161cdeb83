#pragma once

#include "foundation/levels/level.h"

/// What the end of a battle is worth.
namespace sf {

/// The stored key that marks the campaign level at an index as won at a difficulty.
std::string PassKey(int levelIndex, int difficulty);
/// Whether winning this campaign level now would pay its first-clear rewards rather than those of a replay.
bool IsFirstClear(const Level& level);

/// A battle's rewards as they are shown and paid: times `rate`, and gold also times the earn rate and with the
/// technology bonus on top. Boosters ignore the rate. What comes to nothing is left out.
RewardList AsPaid(const RewardList& rewards, int rate = 1);
/// The rate that an advert buys.
int AdvertRate(bool isWin, bool isNewLevel);
/// What a second advert adds to a claimed victory.
RewardList AdvertBonus(const Level& level);

/// Rich text: the reward's icon and its amount.
std::string RewardText(const GameReward& reward);

}  // namespace sf
