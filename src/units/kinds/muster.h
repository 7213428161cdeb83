#pragma once

#include "battle/unit/unit_template.h"

namespace sf {

class Character;

/// How a kind comes by its level, its skin and its stats. The defaults are those of an ordinary trained fighter.
struct MusterRules {
  // Where an enemy's level may come from, besides the level's own lists.
  bool takesOrderedLevel = true;
  bool takesOpponentLevel = true;
  bool takesEndlessLevel = true;
  /// Whether it wears what its player, real or generated, has equipped. A booster's troops never do.
  bool wearsEquippedSkin = true;

  // Units differ by up to this much, so that a rank does not move and strike as one.
  float enemySpeedSpread = 0.25f;
  float playerSpeedSpread = 0.25f;
  float rangeSpread = 0.25f;
  /// Added to the table's range.
  float rangeBonus = 0;
};

/// What one unit is given for one life.
struct Muster {
  UnitSkin skin;
  float health;
  float damage;
  float walkSpeed;
  float attackSpeed;
  float attackRange;
};

Muster MusterUnit(const Character& row, const MusterRules& rules, const SpawnOrder& order);

}  // namespace sf
