#include "battle/commanders/army_tally.h"

namespace sf {

// The enemy's wave checks lean on these: a lone minion must outscore a beaten wave, and a lone giant must not keep a
// boss from calling for help.
float UnitScoreFactor(UnitType type) {
  switch (type) {
    case UnitType::MINION: return 0.3f;
    case UnitType::SWORD: return 1;
    case UnitType::ARCHER: return 1.25f;
    case UnitType::SPEAR: return 3;
    case UnitType::MAGE: return 4;
    case UnitType::GIANT: return 6;
    case UnitType::BOSS_ARCHER:
    case UnitType::BOSS_MAGE: return 8;
    case UnitType::BOSS_SWORDMAN:
    case UnitType::BOSS_SPEARMAN: return 10;
    case UnitType::BOSS_GIANT: return 15;
    default: return 0;
  }
}

void ArmyTally::Add(UnitType type, int amount) { numbers_[type] = std::max(0, numbers_[type] + amount); }

float ArmyTally::Score(UnitType type) const {
  const auto number = static_cast<float>(numbers_[type]);
  const float bonus = type == UnitType::ARCHER && number > 1 ? kMassedArcherBonus * (number - 1) : 0;
  return UnitScoreFactor(type) * number + bonus;
}

float ArmyTally::Power() const {
  float power = 0;
  for (const UnitType type : AllOf<UnitType>()) power += Score(type);
  return power;
}

float ArmyTally::FighterPower() const {
  float power = 0;
  for (const UnitType type : kFighterTypes) power += Score(type);
  return power;
}

UnitType ArmyTally::Strongest() const {
  UnitType strongest = UnitType::GOAL;
  for (const UnitType type : kFighterTypes) {
    if (Score(type) > Score(strongest)) strongest = type;
  }
  return strongest;
}

}  // namespace sf
