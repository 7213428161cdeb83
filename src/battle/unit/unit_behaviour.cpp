// A unit's state machine.

#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "battle/unit/unit_base.h"
#include "engine/anim/skeleton.h"

namespace sf {
namespace {

/// While the army defends, no blow is begun against a target farther than this beyond the middle.
constexpr float kDefendLeash = 5;
constexpr float kLongestRecovery = 1;
/// In an endless battle the player's units retreat this much farther.
constexpr float kEndlessRetreatMargin = 3;

/// Whether an animation is under way that leads on to another state by itself.
bool IsBusy(UnitState state) {
  return state == UnitState::ATTACKING || state == UnitState::DISABLED || state == UnitState::RECOVER;
}

}  // namespace

// While the battle is on, a living unit takes one step of its state, one out of health is killed,
// and a dead one is tended as a corpse. Once play stops, the living only wait for the end.
void UnitBase::Update() {
  const GameManager& battle = Battle();
  if (!battle.isPlaying) {
    if (live && battle.IsOver()) AwaitEnd(battle.gameResult);
  } else if (!live) {
    UpdateCorpse();
  } else if (health <= 0) {
    // Catches health that ran out without a kill, as TakeWound leaves the test for death to its
    // caller.
    Kill(nullptr);
  } else {
    const bool obeys = type != UnitType::BASE_ARCHER && state != UnitState::NONE;
    // Set again in each frame while the order stands, so it overrides even a blow or a knockback
    // under way.
    if (obeys && KindOrder() == GlobalOrder::RETREAT) state = UnitState::RETREAT;
    if (Field::InPlayZone(X())) marchFactor = 1;
    UpdateUnitBehaviour();
  }
  // The dead play at normal pace, so a slowed or halted track does not hold up their animation.
  skeleton_->SetTrackTimeScale(live ? trackTimeScale : 1);
  UpdateTransform();
}

void UnitBase::AwaitEnd(GameResult result) {
  // A tie stops everybody where they stand. Otherwise even the stunned finish what they were doing, and then join in.
  trackTimeScale = result == GameResult::TIE ? 0 : 1;
  if (result == GameResult::TIE || state == UnitState::CHEER || IsBusy(state)) return;
  // The result is the player's, so an enemy reads it inverted: on WIN, true != true gives false.
  Celebrate((result == GameResult::WIN) != isEnemy_);
}

void UnitBase::UpdateUnitBehaviour() {
  if (IsStunned()) return;
  switch (state) {
    case UnitState::NONE: return PlayIdleAnimation();
    case UnitState::FORMATION: return UpdateFormation();
    case UnitState::INTERCEPT: return UpdateIntercept();
    case UnitState::ATTACK: return UpdateAttack();
    case UnitState::RETREAT: return UpdateRetreat();
    case UnitState::SPECIAL: return UpdateSpecial();
    case UnitState::DISABLED: return HandleKnockBack();
    case UnitState::RECOVER:
      recoverTime_ += Time::Delta();
      // Ends the recovery after a second of game time if nothing else has changed the state by
      // then.
      if (recoverTime_ >= kLongestRecovery) state = UnitState::FORMATION;
      return;
    case UnitState::ATTACKING:
    case UnitState::DEAD:
    case UnitState::CHEER: return;
  }
}

FieldPoint UnitBase::FormationPoint() const {
  return side_->formation.GetPositionUnderOrders(*this, ArmyOrder(), KindOrder());
}

void UnitBase::UpdateFormation() {
  if (MoveToward(FormationPoint(), true)) {
    PlayIdleAnimation();
    ResetScale();
  } else {
    PlayMoveAnimation();
  }
  // Outside the chase zone it keeps walking to its place and looks for nobody.
  if (!Field::InChaseZone(X())) return;
  target = FindSuitableEnemy();
  if (target) state = UnitState::INTERCEPT;
}

void UnitBase::UpdateIntercept() {
  // Chosen afresh each frame, so the unit may switch to another foe on the way.
  UnitBase* foe = target = FindSuitableEnemy();
  if (!foe || !foe->IsStanding() || !Field::InChaseZone(foe->X()) || !Field::InChaseZone(X()))
    return ReturnToFormation();
  if (RangeToTarget(*foe) <= attackRange) {
    // The blow itself begins in the next frame, when UpdateAttack checks the target again.
    state = UnitState::ATTACK;
  } else {
    MoveToward(foe->Ground());
    PlayMoveAnimation();
  }
}

void UnitBase::UpdateAttack() {
  const UnitBase* foe = target;
  if (!foe || !foe->IsStanding() || !Field::InPlayZone(X())) return ReturnToFormation();
  const bool isLeashed = ArmyOrder() == GlobalOrder::DEFEND && KindOrder() != GlobalOrder::ATTACK;
  // Forward gives x a sign by side. Where it is 1, a foe at x 6 is given up, while one at 5 is
  // still struck.
  if (isLeashed && Field::Forward(isEnemy_) * foe->X() > kDefendLeash) return ReturnToFormation();

  PlayActionAnimation();
  // From here the state machine waits, and FinishAttack chooses what comes next.
  state = UnitState::ATTACKING;
  FaceToward(foe->X());
}

void UnitBase::FinishAttack() {
  // A unit that was sent to retreat or knocked back during the blow keeps its new state.
  if (state != UnitState::ATTACKING) return;
  target = FindSuitableEnemy();
  state = target && RangeToTarget(*target) <= attackRange ? UnitState::ATTACK : UnitState::FORMATION;
}

void UnitBase::UpdateRetreat() {
  const bool goesFarther = !isEnemy_ && IsEndlessBattle();
  MoveToward({Field::OwnHalf(isEnemy_, Field::MAX_X + (goesFarther ? kEndlessRetreatMargin : 0)), Z()});
  PlayMoveAnimation();
  // Tested after the step, so a unit whose order has been lifted still takes one last step back.
  if (KindOrder() != GlobalOrder::RETREAT) ReturnToFormation();
}

void UnitBase::ReturnToFormation() {
  target = nullptr;
  state = UnitState::FORMATION;
}

void UnitBase::HandleCallReinforce() {
  // This may cut a blow short: FinishAttack then finds FORMATION and does nothing. Under a
  // standing retreat order, Update puts the unit back in RETREAT.
  if (live && !isEnemy_) ReturnToFormation();
}

}  // namespace sf
