/*
 * Defines what each status does to its unit when it starts, ticks and ends. UnitStatus drives
 * them: ApplyStatus once, OnTick as the count runs down, then ClearStatus, which must undo what
 * ApplyStatus changed unless the unit's next life resets it. Effects are kept in handles and
 * tested before use, since they may be gone by then.
 */
#include "units/status/statuses.h"

#include "battle/unit/hp_bar.h"
#include "battle/unit/unit_base.h"
#include "engine/core/random.h"
#include "units/effects/effect_manager.h"
#include "units/status/status_order.h"

namespace sf {
namespace {

constexpr char kPoisonedSkin[] = "skin_basevfxG";
constexpr char kFrozenSkin[] = "skin_basevfxB";
constexpr char kBurningSkin[] = "skin_basevfxR";

constexpr float kPoisonWeakness = 0.05f;
constexpr float kFreezeFactor = 0.5f;
constexpr float kBurnShare = 0.1f;

/// A zombie loses a share of its full health at each of this many ticks before its last.
constexpr int kDecayTicks = 3;
constexpr float kDecayShare = 0.25f;
constexpr Color kDecayFlash{1, 0, 0};
constexpr std::array kZombieWalks{"Zombie/walk", "Zombie/walk1", "Zombie/walk2"};

}  // namespace

void STUN::ApplyStatus(UnitBase& unit) {
  unit.trackTimeScale = 0;
  icon_ = EffectManager::Instance()->EnableIcon(unit);
  EffectManager::Instance()->SpawnStunEffect(unit);
}

void STUN::ClearStatus(UnitBase& unit) {
  unit.trackTimeScale = 1;
  if (icon_) icon_->Despawn();
}

void POISON::ApplyStatus(UnitBase& unit) {
  // This is set outright and cleared to zero, so it would overwrite a weakness from another
  // source.
  unit.damageMinimized = kPoisonWeakness;
  unit.SetSkin(true, kPoisonedSkin);
  vfx_ = EffectManager::Instance()->SpawnPoisonEffect(unit);
}

void POISON::ClearStatus(UnitBase& unit) {
  unit.damageMinimized = 0;
  unit.SetSkin(false, kPoisonedSkin);
  if (vfx_) vfx_->DieOut();
}

void FREEZE::ApplyStatus(UnitBase& unit) {
  // Multiplying here and dividing at the end keeps other changes made to the speeds meanwhile. A
  // factor of zero could not be undone this way.
  unit.slowFactor *= kFreezeFactor;
  unit.attackSpeed *= kFreezeFactor;
  unit.SetSkin(true, kFrozenSkin);
}

void FREEZE::ClearStatus(UnitBase& unit) {
  unit.slowFactor /= kFreezeFactor;
  unit.attackSpeed /= kFreezeFactor;
  unit.SetSkin(false, kFrozenSkin);
}

void IGNITE::ApplyStatus(UnitBase& unit) {
  unit.SetSkin(true, kBurningSkin);
  vfx_ = EffectManager::Instance()->SpawnIgniteEffect(unit);
}

// A blow of 40 burns 4 at each of five ticks, 20 in all.
void IGNITE::OnTick(UnitBase& unit) { unit.Ignite(kBurnShare * blow_); }

void IGNITE::ClearStatus(UnitBase& unit) {
  unit.SetSkin(false, kBurningSkin);
  if (vfx_) vfx_->Despawn();
}

void TRANSFORM::ApplyStatus(UnitBase& unit) {
  unit.SetSkin(true, "Skins/RISINGTOMB/skin_baseUnitZombie2");
  unit.HealthBar().SetZombieBar();
  unit.HealthBar().Hit(kDecayFlash);
  // Archers keep their bows. The others drop their gear, and shamble and claw.
  if (unit.type == UnitType::ARCHER) return;
  // This is the skin that SkinMixOf added for the type, so the name must be built the same way.
  unit.SetSkin(false, "Skins/RISINGTOMB/" + std::string(NameOf(unit.type)));
  unit.animations.action = {"Zombie/atk1", "Zombie/atk2"};
  unit.animations.walk = {Random::Pick(kZombieWalks)};
  unit.animations.defendWalk = {Random::Pick(kZombieWalks)};
}

void TRANSFORM::OnTick(UnitBase& unit) {
  // The count is lowered before the tick, so six ticks see 5, 4, 3, 2, 1 and 0. The first two do
  // nothing. With a full health of 100 and no further blows, the next three leave 75, 50 and 25,
  // and the last sets 0.
  if (cooldown > kDecayTicks) return;
  unit.health = cooldown > 0 ? unit.health - kDecayShare * unit.healthMax : 0;
  unit.HealthBar().Hit(kDecayFlash);
  unit.HealthBar().SetHP(unit.health);
  // Kill comes last because it clears this status, which hides the health bar.
  if (unit.health <= 0) unit.Kill(nullptr);
}

void TRANSFORM::ClearStatus(UnitBase& unit) { unit.HealthBar().HideHpBar(); }

}  // namespace sf
