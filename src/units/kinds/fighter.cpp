/*
 * What the kinds in the ranks share. Subclasses chase with CloseIn, narrow the choice of target
 * with FirstWithin and Prefer, and land blows with Strike. On the receiving side Hit weighs a blow
 * by the attacker's kind before UnitBase takes it.
 */
#include "units/kinds/fighter.h"

#include "battle/director/unit_manager.h"
#include "battle/unit/weapon_trail.h"
#include "engine/core/random.h"
#include "foundation/army/character.h"

namespace sf {
namespace {

constexpr float kHeardShareOfBlows = 0.3f;

}  // namespace

void Fighter::Hit(float amount, UnitBase* source, bool knock) {
  EffectManager::Instance()->SpawnBloodUnit(position);
  // The counter factor enters here, so a subclass that does not call Fighter::Hit has to apply
  // Countered itself.
  UnitBase::Hit(Countered(amount, source), source, knock);
}

float Fighter::Countered(float amount, const UnitBase* source) const {
  // The factor stands in the attacker's row, looked up by the victim's kind. Damage without a
  // source stays as it is.
  return source ? amount * source->baseData.CounterFactor(type) : amount;
}

bool Fighter::MoveToward(FieldPoint point, bool prioritizeZ, float overrideSpeed) {
  if (state != UnitState::FORMATION || !IsDefending()) return UnitBase::MoveToward(point);
  // Forward gives the offset its sign, so that either side stands ahead of its place, towards the
  // opponent.
  point.x += Field::Forward(IsEnemy()) * defendOffset_;
  return UnitBase::MoveToward(point, prioritizeZ, overrideSpeed);
}

bool Fighter::CloseIn() {
  // The target is replaced on each call, even by null, so a caller must not rely on the old one.
  const UnitBase* foe = target = FindSuitableEnemy();
  if (!foe || !foe->IsStanding() || !Field::InChaseZone(foe->X()) || !Field::InChaseZone(X())) {
    ReturnToFormation();
    return false;
  }
  MoveToward(foe->Ground());
  PlayMoveAnimation();
  return true;
}

UnitBase* Fighter::FirstWithin(UnitType kind, float range) const {
  UnitBase* first = Opponents().FirstOf(kind);
  return first && RangeToTarget(*first) < range ? first : nullptr;
}

UnitBase* Fighter::Prefer(UnitBase* favourite) {
  // This names UnitBase's version on purpose: overrides of FindSuitableEnemy call Prefer, and a
  // virtual call would lead back into them without end.
  return favourite && Field::InPlayZone(favourite->X()) ? favourite : UnitBase::FindSuitableEnemy();
}

void Fighter::Strike(std::span<const char* const> clips, std::string_view statueClip, bool knock) {
  UnitBase* foe = target;
  if (!foe) return;
  SoundBlow(*foe, clips, statueClip);
  foe->Hit(damage, this, knock);
}

void Fighter::SoundBlow(const UnitBase& victim, std::span<const char* const> clips, std::string_view statueClip) {
  if (!Random::Chance(kHeardShareOfBlows)) return;
  PlaySound(victim.type == UnitType::GOAL ? statueClip : Random::Pick(clips));
}

void Fighter::ShowTrail(WeaponTrail& trail, std::string_view event, std::string_view prefix) const {
  // Only the last character counts: "VFX_Giant2" gives '2' - '1' = 1, the second trail. Numbers
  // above 9 would not work.
  if (event.starts_with(prefix)) trail.Active(event.back() - '1', attackSpeed);
}

}  // namespace sf
