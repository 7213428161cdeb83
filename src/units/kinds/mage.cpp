/*
 * Casts two things from one animation event: in the state SPECIAL it raises minions, otherwise it
 * sends a missile that bursts at the target. UpdateUnitBehaviour starts the raising cast when the
 * cooldown, the minion limit and his state allow it, and RaiseMinions does the work once the
 * animation reaches its event. The count rises there and falls when a minion's death calls
 * HandleMinionDie, which makes room for the next cast.
 */
#include "units/kinds/mage.h"

#include "battle/director/game_manager.h"
#include "foundation/army/character.h"
#include "units/projectiles/magic_missile.h"

namespace sf {
namespace {

constexpr float kDefendOffset = 1.9f;
/// A minion rises this far ahead of him.
constexpr float SPAWN_DISTANCE = 1;

int MinionLimit(const Character& row) { return static_cast<int>(row.value_1[0]); }
float MagicCooldown(const Character& row) { return row.value_2[0]; }
float BurstRadius(const Character& row) { return row.value_3[0]; }

}  // namespace

Mage::Mage()
    : Fighter({.type = UnitType::MAGE, .animations = UnitAnimations::Of("Mage", {"Mage/atk"})}, kDefendOffset) {}

void Mage::Spawn(const SpawnOrder& order) {
  minionCount_ = 0;
  maxMinionCount_ = MinionLimit(baseData);
  if (!order.isEnemy) maxMinionCount_ += static_cast<int>(baseData.TalentTotal(TalentEffect::EXTRAMINION));
  // The first cast of a life waits half the usual time: with a cooldown of 8 seconds, 4.
  magic_.Start(MagicCooldown(baseData) / 2);
  Fighter::Spawn(order);
}

void Mage::ChangeMinionAmountPerCast(int amount, float duration) {
  if (IsEnemy()) return;
  // The amount is not put back when the period ends, because RaiseMinions reads it only while
  // IsBoosted holds.
  boostedMinionsPerCast_ = amount;
  Boost(duration, std::nullopt);
}

void Mage::UpdateUnitBehaviour() {
  const bool isFree = state == UnitState::FORMATION || state == UnitState::INTERCEPT || state == UnitState::ATTACK;
  // ATTACKING is not among the free states, so a blow under way is not cut short by a cast.
  if (isFree && magic_.IsReady() && minionCount_ < maxMinionCount_ && !IsStunned()) {
    // The wait counts from the start of the cast, so a cast broken off before its event still
    // costs the full cooldown.
    magic_.Start(MagicCooldown(baseData));
    PlaySpecial("Mage/cast");
  }
  Fighter::UpdateUnitBehaviour();
}

void Mage::OnActionEvent(std::string_view event) {
  UnitBase::OnActionEvent(event);
  if (event != ACTION_EVENT) return;
  if (state == UnitState::SPECIAL) {
    // Room is tested once for the whole cast, not for each minion. With a limit of 3, 2 alive and
    // a boosted amount of 4, he ends with 6.
    if (minionCount_ < maxMinionCount_) RaiseMinions();
  } else if (target) {
    PlaySound("battle/missile_launch");
    MagicMissile::Cast(*this, *target, BurstRadius(baseData));
  }
}

void Mage::RaiseMinions() {
  PlaySound("battle/minion_spawn");
  for (int left = IsBoosted() ? boostedMinionsPerCast_ : 1; left > 0; --left) {
    // A booster's minions do not add to the commander's count.
    if (IsBoosted()) Side().commander->UpdateUnitNumber(UnitType::MINION, -1);
    const UnitBase* minion =
        Battle().SpawnMinion(X() + Field::Forward(IsEnemy()) * SPAWN_DISTANCE, Z(), IsEnemy(), this);
    ++minionCount_;
    EffectManager::Instance()->SpawnBurst("fx/summon", minion->position);
  }
}

}  // namespace sf
