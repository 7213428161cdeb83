#pragma once

#include <vector>

#include "battle/commanders/army_tally.h"
#include "foundation/types/battle_types.h"

namespace sf {
struct Level;
}

/// How a sensible player fights: the mines first, then a mixed army, which attacks when it is the stronger.
namespace sf::playtest {

/// What a player can tell from the screen.
struct Outlook {
  const Level& level;
  ArmyTally army;
  ArmyTally enemy;
  GlobalOrder order = GlobalOrder::DEFEND;
  bool isUnderAttack = false;
  /// The kinds whose buttons are open, and for which the population has room.
  std::vector<UnitType> trainable;
  bool isArmyFull = false;
  float gold = 0;
  int secondsOfPeace = 0;
  /// Below 0 without a clock.
  int secondsLeft = -1;
  /// The one fighter that it trains whenever it can, or GOAL for a mixed army.
  UnitType favourite = UnitType::GOAL;
};

/// The kind to buy next, or to save up for; GOAL for none.
UnitType ChooseUnit(const Outlook& outlook);
GlobalOrder ChooseOrder(const Outlook& outlook);

}  // namespace sf::playtest
