/*
 * A guard who goes back and forth between two posts. FORMATION walks him to the front one, where
 * he picks a foe and passes to ATTACK, or to RETREAT if there is none in range. ATTACK starts one
 * shot and hands over to ATTACKING, and the arrow flies at the animation's action event. RETREAT
 * walks him back until a foe in range calls him out again.
 */
#include "units/kinds/base_archer.h"

#include "battle/director/unit_manager.h"
#include "units/kinds/bowman.h"
#include "units/projectiles/arrow.h"
#include "units/statues/skin_statue_manager.h"

namespace sf {
namespace {

// The posts' distances from the middle at depth 0. The line slants inwards with depth.
constexpr float FRONT_X = 20.75f;
constexpr float BACK_X = 23;
constexpr float OFFSET_X = 0.2f;
constexpr float kEnemyScale = 0.2f;

}  // namespace

BaseArcher::BaseArcher()
    : Soldier({.type = UnitType::BASE_ARCHER, .animations = Bowman::Animations()}, {.takesOrderedLevel = false,
                                                                                    .takesEndlessLevel = false,
                                                                                    .wearsEquippedSkin = false,
                                                                                    .enemySpeedSpread = 0,
                                                                                    .playerSpeedSpread = 0,
                                                                                    .rangeSpread = 0}) {}

void BaseArcher::Spawn(const SpawnOrder& order) {
  // The order is built afresh: its x gives way to the rear post, and its level, skin and boss flag
  // are not passed on.
  Soldier::Spawn({.x = Field::OwnHalf(order.isEnemy, BACK_X), .y = order.y, .z = order.z, .isEnemy = order.isEnemy});
  if (IsEnemy()) displayScale = kEnemyScale;
  ResetScale();
  if (const SkinStatueBase* skin = StatueSkinOf(IsEnemy())) skin->UpdateBaseArcher(*this);
}

bool BaseArcher::WalkToPost(float distance) {
  // At Z 2 the front post is 20.75 - 0.2 * 2 = 20.35 from the middle.
  const bool isThere = MoveToward({Field::OwnHalf(IsEnemy(), distance - OFFSET_X * Z()), Z()});
  if (isThere) {
    PlayIdleAnimation();
    ResetScale();
  } else {
    PlayMoveAnimation();
  }
  return isThere;
}

void BaseArcher::UpdateFormation() {
  // He decides only on arrival, so a foe who vanishes meanwhile does not turn him round halfway.
  if (!WalkToPost(FRONT_X)) return;
  target = FindSuitableEnemy();
  state = target ? UnitState::ATTACK : UnitState::RETREAT;
}

void BaseArcher::UpdateAttack() {
  if (!target || !target->IsStanding() || RangeToTarget(*target) > attackRange) return ReturnToFormation();
  PlayActionAnimation();
  state = UnitState::ATTACKING;
  FaceToward(target->X());
}

void BaseArcher::UpdateRetreat() {
  WalkToPost(BACK_X);
  if (FindSuitableEnemy()) state = UnitState::FORMATION;
}

UnitBase* BaseArcher::FindSuitableEnemy() {
  // Once his side has no goal he finds nobody, and so ends up at the rear post.
  if (!Side().goal) return nullptr;
  UnitBase* foe = FindNearestEnemy();
  return foe && RangeToTarget(*foe) <= attackRange ? foe : nullptr;
}

void BaseArcher::OnActionEvent(std::string_view event) {
  // The target was checked when the shot began, but may have died since. Then no arrow flies.
  if (event == ACTION_EVENT && target && target->live) Arrow::Loose(*this, *target);
}

}  // namespace sf
