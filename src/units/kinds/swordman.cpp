#include "units/kinds/swordman.h"

#include "battle/unit/weapon_trail.h"
#include "units/boosters/booster_manager.h"

namespace sf {
namespace {

/// How far he goes for a mage, as a multiple of his reach.
constexpr float kMageHuntReach = 4;
constexpr std::array kSlashClips{"battle/sword_hit_1", "battle/sword_hit_2", "battle/sword_hit_3"};

}  // namespace

Swordman::Swordman()
    : Charger({.type = UnitType::SWORD,
               .animations = UnitAnimations::Of("Swordman", {"Swordman/atk1", "Swordman/atk2", "Swordman/atk3"})},
              "Swordman/charge", {.playerSpeedSpread = 0.5f}),
      weaponTrail_(Add<WeaponTrail>(*this, AnimationList{"sword1", "sword2", "sword3"})) {}

bool Swordman::IsEnraged() const {
  const BoosterManager& boosters = *BoosterManager::Instance();
  return IsEnemy() ? boosters.isEnemyUsingSwordRage : boosters.wasUseSwordmanRage;
}

bool Swordman::IsDefending() const { return (IsEnemy() ? ArmyOrder() : KindOrder()) == GlobalOrder::DEFEND; }

// A blow is played at the attack speed already, so for him that counts twice.
float Swordman::AnimationPace() const {
  return kPace * Template().timeAnimAttack * attackSpeed * Charger::AnimationPace();
}

UnitBase* Swordman::FindSuitableEnemy() { return Prefer(FirstWithin(UnitType::MAGE, kMageHuntReach * attackRange)); }

void Swordman::OnActionEvent(std::string_view event) {
  if (event == ACTION_EVENT) Strike(kSlashClips, "battle/sword_statue");
  ShowTrail(*weaponTrail_, event, "VFX_Swordman");
  UnitBase::OnActionEvent(event);
}

}  // namespace sf
