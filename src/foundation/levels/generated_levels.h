#pragma once

#include <memory>

#include "foundation/army/player.h"
#include "foundation/levels/level.h"
#include "foundation/types/play_state.h"

namespace sf {

// The battles that have no table row. They follow the player's progress, and chance is drawn once, here: a retry that
// keeps the level meets the same map and the same enemy.

/// The daily survival for PLAYING_DAILY_SURVIVAL, else the daily combat. The enemy matches the player's unit levels.
Level MakeChallengeLevel(PLAYER_STATUS status);

/// A match against an opponent. The level shares the two reward lists, and sees later changes to them.
Level MakePvpLevel(const Player& opponent, std::shared_ptr<const RewardList> winRewards,
                   std::shared_ptr<const RewardList> loseRewards);

}  // namespace sf
