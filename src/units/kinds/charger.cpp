/*
 * A fighter with two ways to open: UpdateIntercept closes in, and then picks either the charge, if
 * its cooldown is over, or the ordinary blow.
 */
#include "units/kinds/charger.h"

namespace sf {
namespace {

constexpr float kDefendOffset = 2.3f;
constexpr float kChargeRange = 1;
constexpr float kChargeCooldown = 10;
constexpr float kRagePace = 2;

}  // namespace

Charger::Charger(UnitTemplate kind, std::string chargeAnimation, MusterRules rules)
    : Fighter(std::move(kind), kDefendOffset, rules), chargeAnimation_(std::move(chargeAnimation)) {}

void Charger::Spawn(const SpawnOrder& order) {
  // A unit from the pool must not inherit the cooldown of its last life.
  charge_ = {};
  Fighter::Spawn(order);
}

float Charger::AnimationPace() const {
  const bool isSwinging = state == UnitState::ATTACK || state == UnitState::ATTACKING || state == UnitState::SPECIAL;
  // Rage quickens the blows alone. Walking and standing keep the pace of 1.
  return isSwinging && IsEnraged() ? kRagePace : 1;
}

void Charger::UpdateIntercept() {
  if (!CloseIn()) return;
  const float distance = RangeToTarget(*target);
  // The charge is tried first. At a distance of 0.9 with the cooldown still running, the ordinary
  // attack follows if attackRange is greater than that.
  if (distance < kChargeRange && charge_.IsReady()) {
    charge_.Start(kChargeCooldown);
    PlaySpecial(chargeAnimation_);
  } else if (distance < attackRange) {
    state = UnitState::ATTACK;
    PlayActionAnimation();
  }
}

void Charger::UpdateSpecial() {
  // He follows a target that slips out of range during the charge.
  if (target && RangeToTarget(*target) > attackRange) MoveToward(target->Ground());
}

}  // namespace sf
