// How a unit chooses whom to fight, and how it walks there.

#include "battle/director/battle_kind.h"
#include "battle/director/unit_manager.h"
#include "battle/unit/foe_index.h"
#include "battle/unit/unit_base.h"
#include "engine/anim/skeleton.h"
#include "engine/core/time.h"

namespace sf {
namespace {

/// A kind that is not ordered to attack ignores opponents farther than this beyond the middle.
constexpr float kOrderLeash = 2.5f;
/// The reach of a volley, as a multiple of the attack range.
constexpr float kVolleyReach = 1.25f;
/// The speed of both the walk and the animation under Freeze Time.
constexpr float kFrozenSpeed = 0.25f;

}  // namespace

float UnitBase::RangeToAPoint(FieldPoint point) const { return glm::length(Vec2(point.x - X(), point.z - Z())); }

float UnitBase::RangeToTargetWithZPenalty(const ObjectBase& other) const {
  return std::sqrt(WeightedDistanceSquared(*this, other));
}

UnitBase* UnitBase::FindNearestEnemy() {
  const auto [nearest, best, statue] = opponents_->foes.Find(*this, opponents_->units);
  needToSelfDefend_ = best < selfDefendRange * selfDefendRange;
  const bool isExposed = nearest && Field::Forward(isEnemy_) * nearest->X() <= Field::SAFE_X;
  return isExposed || !statue ? nearest : statue;
}

UnitBase* UnitBase::FindSuitableEnemy() {
  UnitBase* foe = FindNearestEnemy();
  if (foe && KindOrder() != GlobalOrder::ATTACK) {
    const float leash = IsStatus(PLAYER_STATUS::PLAYING_DAILY_COMBAT) ? 0 : kOrderLeash;
    if (Field::Forward(isEnemy_) * foe->X() > leash) foe = nullptr;
  }
  // A kind that is not fighting yet starts a fight only from its ranks.
  bool& engaged = side_->engaged[type];
  engaged = foe && (engaged ? Field::InPlayZone(foe->X()) : state == UnitState::FORMATION);
  return engaged ? foe : nullptr;
}

std::array<UnitBase*, 3> UnitBase::FindListNearestEnemy() const {
  std::array<UnitBase*, 3> found{};
  size_t count = 0;
  for (UnitBase* foe : opponents_->units) {
    if (foe->IsStanding() && RangeToTargetWithZPenalty(*foe) <= kVolleyReach * attackRange) found[count++] = foe;
    if (count == found.size()) break;
  }
  return found;
}

float UnitBase::WalkSpeed() const { return timeFrozen_ ? kFrozenSpeed : walkSpeed * slowFactor * marchFactor; }

bool UnitBase::MoveToward(FieldPoint point, bool prioritizeZ, float overrideSpeed) {
  const bool isRooted = !canMove_ && isEnemy_ && IsEndlessBattle();
  const float step = Time::Delta() * (overrideSpeed != 0 ? overrideSpeed : isRooted ? 0 : WalkSpeed());
  FaceToward(point.x);

  const float distance = RangeToAPoint(point);
  if (distance < step || distance == 0) {
    SetGround(point);
    return step > 0;
  }
  Vec2 course = Vec2(point.x - X(), point.z - Z()) / distance;
  const bool isShallow = std::abs(course.y) > 0.001f && std::abs(course.y) < std::abs(course.x);
  if (prioritizeZ && isShallow) course = glm::sign(course) * 0.5f;
  SetGround({X() + step * course.x, Z() + step * course.y});
  return false;
}

void UnitBase::SetGround(FieldPoint point) {
  ObjectBase::SetGround(point);
  side_->foes.Moved(*this);
}

void UnitBase::SetPosition(float px, float py, float pz) {
  SetGround({px, pz});
  SetHeight(py);
  UpdateTransform();
}

void UnitBase::LockByFreezeBooster() {
  timeFrozen_ = true;
  if (live) skeleton_->timeScale = kFrozenSpeed;
}

void UnitBase::UnLockByFreezeBooster() {
  if (std::exchange(timeFrozen_, false)) skeleton_->timeScale = 1;
}

}  // namespace sf
