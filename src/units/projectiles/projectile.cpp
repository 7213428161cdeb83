#include "units/projectiles/projectile.h"

#include "battle/unit/unit_base.h"
#include "engine/core/time.h"

namespace sf {

void Projectile::Launch(UnitBase& shooter, UnitBase& mark, float lead) {
  owner_ = &shooter;
  target_ = &mark;
  damage_ = shooter.damage;
  SetPosition(shooter.x + shooter.Facing() * lead, shooter.y + START_Y, shooter.z);
  rotation = shooter.Facing() > 0 ? 0 : 180;
  startPosition_ = {x, z};
  enemyLastPosition_ = {mark.x, mark.z};
}

bool Projectile::Advance(float speed) {
  if (target_ && (!target_->live || target_->state == UnitState::DISABLED)) target_ = nullptr;
  if (target_) enemyLastPosition_ = {target_->x, target_->z};

  const Vec2 next = MoveTowards(Vec2(x, z), enemyLastPosition_, Time::Delta() * speed);
  x = next.x;
  z = next.y;
  return Time::Delta() > 0 && next == enemyLastPosition_;
}

void Projectile::TurnIntoFlight() {
  const Vec2 before = position;
  UpdateTransform();
  if (position != before) rotation = AngleOf(position - before);
}

}  // namespace sf
