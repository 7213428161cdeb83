#pragma once

#include "engine/ui/view.h"
#include "foundation/rewards/game_reward.h"

namespace sf::ui {

/// The picture of a prize: gold and gems lie in a heap that grows with the amount.
Image PrizeImage(const GameReward& reward);
/// A prize over its amount. Several are fanned out over their number.
View Prize(const RewardList& rewards, float side);
/// Slowly turning rays, to lie behind something that can be had now.
View Shine(float side);
/// Lowers a tall dialog, so that its ribbon stays clear of the currencies.
View BelowCurrencies(View dialog);

}  // namespace sf::ui
