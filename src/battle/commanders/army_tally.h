#pragma once

#include "battle/unit/per_unit_type.h"

namespace sf {

/// What archers are worth beyond their factor, for each after the first: they are stronger in numbers.
inline constexpr float kMassedArcherBonus = 0.25f;

/// What one unit of a kind adds to its side's power. Both sides use this scale, so their powers compare directly.
float UnitScoreFactor(UnitType type);

/// How many units of each kind a side has, and what they are worth in a fight.
class ArmyTally {
 public:
  /// No count goes below 0.
  void Add(UnitType type, int amount);

  int Number(UnitType type) const { return numbers_[type]; }
  float Score(UnitType type) const;
  float Power() const;
  /// Of the trainable fighters alone.
  float FighterPower() const;
  /// The trainable fighter with the highest score, of equals the first; GOAL if there are none.
  UnitType Strongest() const;

 private:
  PerUnitType<int> numbers_;
};

}  // namespace sf
