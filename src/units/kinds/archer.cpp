#include "units/kinds/archer.h"

#include "units/projectiles/arrow.h"

namespace sf {

UnitBase* Archer::FindSuitableEnemy() {
  UnitBase* swordman = FirstWithin(UnitType::SWORD, attackRange);
  return Prefer(swordman ? swordman : FirstWithin(UnitType::GIANT, attackRange));
}

void Archer::Shoot(UnitBase& foe) {
  if (!IsBoosted()) return Bowman::Shoot(foe);
  // The first arrow is for his own target, and so is any for which there is nobody else.
  std::array<UnitBase*, 3> marks = FindListNearestEnemy();
  marks.front() = &foe;
  for (UnitBase* mark : marks) Arrow::Loose(*this, mark ? *mark : foe, true);
}

}  // namespace sf
