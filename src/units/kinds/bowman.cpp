/*
 * Ties the release of an arrow to the animation's action event. The target is checked again there,
 * since it may have died while the bow was drawn. Subclasses change what is loosed by overriding
 * Shoot.
 */
#include "units/kinds/bowman.h"

#include "engine/anim/skeleton.h"
#include "foundation/army/character.h"
#include "units/projectiles/arrow.h"

namespace sf {
namespace {

constexpr float kDefendOffset = 1.8f;
// Divided by the attack speed: at 1.4 the rest of the animation runs at 2.1 / 1.4 = 1.5.
constexpr float kFollowThroughPace = 2.1f;

MusterRules StepShort(MusterRules rules) {
  // This replaces any range bonus that the subclass has passed.
  rules.rangeBonus = -1;
  return rules;
}

}  // namespace

Bowman::Bowman(UnitType kind, MusterRules rules)
    : Fighter({.type = kind, .animations = Animations()}, kDefendOffset, StepShort(rules)) {}

void Bowman::Shoot(UnitBase& foe) { Arrow::Loose(*this, foe); }

void Bowman::OnActionEvent(std::string_view event) {
  UnitBase::OnActionEvent(event);
  if (event != ACTION_EVENT || !target || !target->live) return;
  Shoot(*target);
  // The player's attack speed, on either side.
  GetSkeletonAnimation().timeScale = kFollowThroughPace / baseData.AtkSpeed();
}

}  // namespace sf
