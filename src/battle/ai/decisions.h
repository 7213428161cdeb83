#pragma once

#include "foundation/types/battle_types.h"
#include "foundation/types/unit_types.h"

namespace sf {

struct Level;

/// Whether the level lets the enemy train a kind.
bool CheckUnitAllowed(const Level& level, UnitType type);

/// The enemy's answer to the player's strongest fighter, for a `roll` from 0 up to 100. A kind that the level does not
/// allow passes its share on to the next. GOAL only if the level allows nothing.
UnitType CounterPick(const Level& level, UnitType playerStrongest, float roll);

/// All that the enemy weighs when it gives an order.
struct Situation {
  GlobalOrder order = GlobalOrder::DEFEND;
  bool isPlayerAttacking = false;
  float power = 0;
  float playerPower = 0;
  /// Its power when either side last went over to the attack, less its losses since.
  float savedPower = 0;
  bool isPeaceOver = false;
  /// A player who has won no level yet is neither attacked nor fled from.
  bool isPlayerNew = false;
  bool isConquest = false;
};

/// The ratios at which the enemy changes its mind.
struct Thresholds {
  // Its power, and then its saved power, to the player's.
  float attack = 0;
  float breakOff = 0;
  // Its power to its saved power.
  float retreat = 0;
  float rally = 0;
};

GlobalOrder DecideWhichOrderToGive(const Situation& now, const Thresholds& thresholds);

/// After each attack that came to nothing the enemy waits for better odds, up to `ceiling`.
float RaisedAttackThreshold(float threshold, float ceiling);

}  // namespace sf
