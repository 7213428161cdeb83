#pragma once

#include "battle/field/object_base.h"

namespace sf {

class UnitBase;

/// Something pooled that flies at a unit. It follows its target over the ground until that dies or is thrown back, and
/// then flies on to where it last saw it, to no effect.
class Projectile : public ObjectBase {
 protected:
  /// The height above the shooter's feet at which it starts.
  static constexpr float START_Y = 0.7f;

  /// Starts `lead` ahead of the shooter, with the shooter's damage.
  void Launch(UnitBase& shooter, UnitBase& mark, float lead);
  /// One frame's flight over the ground. True on arrival.
  bool Advance(float speed);
  /// Moves the picture to the present place, pointing the way it has come.
  void TurnIntoFlight();
  /// On the ground, from the launch and from here to the point that it aims at.
  float FullDistance() const { return glm::distance(startPosition_, enemyLastPosition_); }
  float DistanceLeft() const { return glm::distance(Vec2(X(), Z()), enemyLastPosition_); }

  /// Empty once the shooter's corpse has been cleared.
  Handle<UnitBase> owner_;
  /// Empty once it is lost.
  Handle<UnitBase> target_;
  float damage_ = 0;

 private:
  Vec2 startPosition_{};
  Vec2 enemyLastPosition_{};
};

}  // namespace sf
