#pragma once

#include "units/kinds/bowman.h"

namespace sf {

/// A champion with a bow, who hunts giants. Unlike the other bosses', his death decides nothing.
class BossArcher : public Bowman {
 public:
  BossArcher() : Bowman(UnitType::BOSS_ARCHER, {.takesEndlessLevel = false}) {}

  void MultiplyATKDamage(int multiplier, float duration) override;

 private:
  /// A giant in range counts as the nearest, so his orders still decide whether he shoots.
  UnitBase* FindNearestEnemy() override;
};

}  // namespace sf
