// The boosters that strengthen or heal the units that are on the field.

#include "battle/director/game_manager.h"
#include "battle/field/goal.h"
#include "foundation/audio/sound_manager.h"
#include "units/boosters/booster_manager.h"

namespace sf {
namespace {

constexpr float kSpearBlockPercent = 50;
constexpr int kMinionsPerCast = 2;
constexpr float kGiantHealPercent = 2;
constexpr int kStatueArcherFactor = 2;
constexpr float kMinorHealPercent = 50;
constexpr Color kHealFlash = EffectManager::healColor.WithAlpha(0.3f);

/// Shows a unit receiving a booster.
void Bless(const UnitBase& unit, std::string_view animation = "PowerUps_43_All") {
  const bool isLarge = unit.type == UnitType::GIANT || unit.type == UnitType::GOAL;
  EffectManager::Instance()->SpawnVFX(animation, unit.position, isLarge ? 2 : 1);
}

/// The player's living units of a kind, blessed to a fanfare. The enemy's are listed without any show.
std::vector<UnitBase*> Chosen(UnitType type, bool isEnemy = false) {
  const std::vector<UnitBase*> units = Battle().Side(isEnemy).UnitsOf(type);
  // Enemy boosters return before the effects and the sound. For the player the sound plays once
  // for the cast, even when the list is empty.
  if (isEnemy) return units;
  for (const UnitBase* unit : units) Bless(*unit);
  SoundManager::Instance()->PlaySfxRewind(kBoostClip);
  return units;
}

}  // namespace

// The flag and the aura differ in reach: the flag also holds for units that appear during the
// period, while the aura goes to those listed now. The flag is captured by reference and written
// when the period ends, so it has to outlive the period, as the manager's own fields do.
void BoosterManager::Inspire(PowerupName booster, bool& state, UnitType type, AuraKind aura, float duration) {
  state = true;
  // Handles, because a unit may be gone by the end of the period; the check below then skips it.
  std::vector<Handle<UnitBase>> inspired;
  for (UnitBase* unit : Chosen(type)) {
    unit->EnableBoosterVFX(true, aura);
    inspired.push_back(unit);
  }
  // A second cast replaces this end, so the first cast's timer cannot cut the flag and the auras
  // short.
  Prolong(booster, duration, [&state, inspired] {
    state = false;
    for (UnitBase* unit : inspired) {
      if (unit) unit->EnableBoosterVFX(false);
    }
  });
  AddToDict(booster);
}

void BoosterManager::ActiveMinerGoldRush(float duration) {
  Inspire(PowerupName::MinerGoldRush, wasMinerGoldRush, UnitType::MINER, kMinerAura, duration);
}

void BoosterManager::ActiveSwordmanRage(float duration) {
  Inspire(PowerupName::SwordmanRage, wasUseSwordmanRage, UnitType::SWORD, kRageAura, duration);
}

void BoosterManager::ActiveArcherRain(float duration, bool isEnemy) {
  for (UnitBase* archer : Chosen(UnitType::ARCHER, isEnemy)) archer->ArcherRain(duration);
  AddToDict(PowerupName::ArcherRain);
}

void BoosterManager::ActiveSpearmanMadness(float duration, bool isEnemy) {
  for (UnitBase* spearman : Chosen(UnitType::SPEAR, isEnemy)) {
    spearman->ChangeBlockDamagePercent(kSpearBlockPercent, duration);
  }
  AddToDict(PowerupName::SpearmanMadness);
}

void BoosterManager::MageOverPowered(float duration, bool isEnemy) {
  for (UnitBase* mage : Chosen(UnitType::MAGE, isEnemy)) mage->ChangeMinionAmountPerCast(kMinionsPerCast, duration);
  AddToDict(PowerupName::MageOverpowered);
}

void BoosterManager::GainStrength(float duration) {
  for (UnitBase* giant : Chosen(UnitType::GIANT)) giant->SlowlyHeal(kGiantHealPercent, duration);
  AddToDict(PowerupName::GiantStrength);
}

void BoosterManager::StatueDefense(float duration) {
  for (UnitBase* archer : Battle().playerUnit->baseArchers) {
    // Stops at the first inactive archer, so the active ones have to stand at the front of
    // baseArchers.
    if (!archer->IsActive()) break;
    archer->MultiplyATKDamage(kStatueArcherFactor, duration);
  }
  // The cast relies on the list holding nothing but units of type GOAL, and on each of these being
  // a Goal.
  for (UnitBase* statue : Chosen(UnitType::GOAL)) static_cast<Goal*>(statue)->ActiveStatueDefense(duration);
  AddToDict(PowerupName::StatueDefense);
}

void BoosterManager::Heal(PowerupName booster, float percent, std::string_view animation, std::string_view clip) {
  for (UnitBase* unit : Battle().playerUnit->units) {
    // The number shown is what the unit gained, not the percentage asked for: health that goes
    // from 90 to 100 shows 10. With no gain the value is 0, and SpawnHitEffect shows nothing for
    // 0.
    const float before = unit->health;
    unit->HealPercentOfHP(percent);
    Bless(*unit, animation);
    EffectManager::Instance()->SpawnHitEffect(unit->position, std::max(0.0f, unit->health - before),
                                              EffectManager::healColor);
  }
  EffectManager::Instance()->Flash(kHealFlash, 0.6f);
  SoundManager::Instance()->PlaySfxRewind(clip);
  AddToDict(booster);
}

void BoosterManager::HealAll() { Heal(PowerupName::HealAll, 100, "PowerUps_Heal_All", "boosters/heal_all"); }

void BoosterManager::MinorHeal() {
  Heal(PowerupName::MinorHeal, kMinorHealPercent, "PowerUps_Minor_Heal", "boosters/minor_heal");
}

}  // namespace sf
