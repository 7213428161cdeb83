/*
 * Mixes ordinary thrusts with a shield bash on a cooldown, and softens incoming hits while
 * boosted. PlayActionAnimation decides which blow comes next and keeps the choice in
 * nextHitIsABash_, because the strike itself lands later, when the animation's event reaches
 * OnActionEvent.
 */
#include "units/kinds/spearman.h"

#include "battle/unit/weapon_trail.h"
#include "engine/anim/skeleton.h"

namespace sf {
namespace {

constexpr float kDefendOffset = 2.5f;
constexpr float kShieldBashCooldown = 10;
constexpr std::array kBashClips{"battle/spear_bash"};
constexpr std::array kThrustClips{"battle/spear_hit"};

}  // namespace

Spearman::Spearman()
    : Fighter({.type = UnitType::SPEAR,
               .animations = UnitAnimations::Of("Spearman", {"Spearman/atk1", "Spearman/atk2", "Spearman/atk3"})},
              kDefendOffset),
      weaponTrail_(Add<WeaponTrail>(*this, AnimationList{"spear1", "spear2", "spear3"})) {}

void Spearman::Spawn(const SpawnOrder& order) {
  // A fresh cooldown is ready, so the first blow of each life is a bash.
  shieldBash_ = {};
  Fighter::Spawn(order);
}

void Spearman::Hit(float amount, UnitBase* source, bool knock) {
  // At 40 percent a hit of 50 arrives as 30. Outside the booster's period blockPercent_ keeps its
  // old value but has no effect.
  Fighter::Hit(IsBoosted() ? amount - amount * blockPercent_ / 100 : amount, source, knock);
}

void Spearman::ChangeBlockDamagePercent(float percent, float duration) {
  if (IsEnemy()) return;
  blockPercent_ = percent;
  Boost(duration, kSpearAura);
}

void Spearman::PlayActionAnimation() {
  nextHitIsABash_ = shieldBash_.IsReady();
  if (!nextHitIsABash_) return Fighter::PlayActionAnimation();

  shieldBash_.Start(kShieldBashCooldown);
  GetSkeletonAnimation().timeScale = Template().timeAnimSpecial * attackSpeed;
  // A thrust at the same target follows at once.
  GetSkeletonAnimation().Play("Spearman/bash", [this] {
    // Going back to ATTACK is right only if he is still in the blow; a state set meanwhile stays.
    if (state == UnitState::ATTACKING) state = UnitState::ATTACK;
  });
}

void Spearman::OnActionEvent(std::string_view event) {
  if (event == ACTION_EVENT) {
    if (!target) state = UnitState::FORMATION;
    // The last argument makes a bash knock its target back, which a thrust does not.
    Strike(nextHitIsABash_ ? kBashClips : kThrustClips, "battle/spear_statue", nextHitIsABash_);
  }
  // The trail sees events of every name, not just the action event.
  ShowTrail(*weaponTrail_, event, "VFX_Spearman");
  UnitBase::OnActionEvent(event);
}

}  // namespace sf
