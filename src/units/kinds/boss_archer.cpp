/*
 * Puts a giant within reach before other targets, and keeps the damage boost to bosses on the
 * player's side.
 */
#include "units/kinds/boss_archer.h"

namespace sf {

void BossArcher::MultiplyATKDamage(int multiplier, float duration) {
  if (!IsEnemy()) BoostDamage(multiplier, duration, std::nullopt);
}

UnitBase* BossArcher::FindNearestEnemy() {
  UnitBase* giant = FirstWithin(UnitType::GIANT, attackRange);
  // Multiplying by the side's direction lets one limit serve both sides. A giant beyond it is
  // passed over for the usual choice.
  const bool isExposed = giant && Field::Forward(IsEnemy()) * giant->X() <= Field::SAFE_X;
  return isExposed ? giant : Bowman::FindNearestEnemy();
}

}  // namespace sf
