#pragma once

#include "engine/ui/view.h"

namespace sf {

struct Level;
struct Player;

/// A card for each unit type of the player: its figure and level, or the campaign level that unlocks it.
ui::View PlayerArmyCards();
/// The same for the enemy of a level. `opponent` is null in the campaign.
ui::View EnemyArmyCards(const Level& level, const Player* opponent);

}  // namespace sf
