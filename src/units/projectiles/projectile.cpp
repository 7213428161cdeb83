/*
 * Moves a projectile over the ground towards its target, or towards the place where that was last
 * seen. Launch must come first, as it sets both; a subclass then calls Advance each frame,
 * followed by its own drawing step.
 */
#include "units/projectiles/projectile.h"

#include "battle/unit/unit_base.h"
#include "engine/core/time.h"

namespace sf {

void Projectile::Launch(UnitBase& shooter, UnitBase& mark, float lead) {
  owner_ = &shooter;
  target_ = &mark;
  damage_ = shooter.damage;
  SetPosition(shooter.X() + shooter.Facing() * lead, shooter.Y() + START_Y, shooter.Z());
  rotation = shooter.Facing() > 0 ? 0 : 180;
  startPosition_ = {X(), Z()};
  enemyLastPosition_ = {mark.X(), mark.Z()};
}

bool Projectile::Advance(float speed) {
  // The target is dropped for good, so one that gets up again is not followed.
  if (target_ && (!target_->live || target_->state == UnitState::DISABLED)) target_ = nullptr;
  if (target_) enemyLastPosition_ = {target_->X(), target_->Z()};

  const Vec2 next = MoveTowards(Vec2(X(), Z()), enemyLastPosition_, Time::Delta() * speed);
  SetGround({next.x, next.y});
  // A frame in which no time passes never counts as an arrival.
  return Time::Delta() > 0 && next == enemyLastPosition_;
}

void Projectile::TurnIntoFlight() {
  const Vec2 before = position;
  UpdateTransform();
  if (position != before) rotation = AngleOf(position - before);
}

}  // namespace sf
