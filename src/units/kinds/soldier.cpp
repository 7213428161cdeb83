/*
 * Gives a unit its stats at spawn, then sets its animation pace on each behaviour update and times
 * its boosters. One timer, boost_, stands for whichever booster is running, so a new one replaces
 * the old.
 */
#include "units/kinds/soldier.h"

#include "engine/anim/skeleton.h"
#include "foundation/army/character.h"
#include "foundation/audio/sound_manager.h"

namespace sf {
namespace {

/// A unit is on its guard from this far beyond its sight.
constexpr float kGuardMargin = 5;

}  // namespace

void Soldier::Spawn(const SpawnOrder& order) {
  SpawnOrder dressed = order;
  // The skin comes out of the same muster as the stats, so it is put into a copy of the order
  // before the base class spawns from it.
  dressed.skin = TakeStats(order);
  UnitBase::Spawn(dressed);
}

UnitSkin Soldier::TakeStats(const SpawnOrder& order) {
  const Muster muster = MusterUnit(baseData, rules_, order);
  healthMax = muster.health;
  damage = muster.damage;
  walkSpeed = muster.walkSpeed;
  attackSpeed = muster.attackSpeed;
  attackRange = muster.attackRange;
  selfDefendRange = baseData.range_see + kGuardMargin;
  return muster.skin;
}

void Soldier::UpdateUnitBehaviour() {
  UnitBase::UpdateUnitBehaviour();
  // A pace of 0 freezes a stunned unit in its current pose.
  trackTimeScale = IsStunned() ? 0 : AnimationPace();
}

void Soldier::PlaySpecial(std::string_view animation) {
  state = UnitState::SPECIAL;
  GetSkeletonAnimation().timeScale = Template().timeAnimSpecial * attackSpeed;
  GetSkeletonAnimation().Play(animation, [this] {
    // Something else may have changed his state during the animation, and that state must not be
    // overwritten.
    if (state == UnitState::SPECIAL) state = UnitState::FORMATION;
  });
}

void Soldier::PlaySound(std::string_view clip) { SoundManager::Instance()->AssignSO(this, clip); }

void Soldier::Boost(float duration, std::optional<AuraKind> aura, Action onEnd) {
  if (aura) EnableBoosterVFX(true, *aura);
  // Without this the earlier timer would end the new period too soon.
  boost_.Kill();
  boost_ = After(duration, [this, onEnd = std::move(onEnd)] {
    EnableBoosterVFX(false);
    if (onEnd) onEnd();
  });
}

void Soldier::BoostDamage(int multiplier, float duration, std::optional<AuraKind> aura) {
  // This must be tested before Boost starts the timer. Damage 10 doubled becomes 20, a second call
  // keeps it at 20, and the end of the period divides it back to 10.
  if (!IsBoosted()) damage *= multiplier;
  Boost(duration, aura, [this, multiplier] { damage /= multiplier; });
}

}  // namespace sf
