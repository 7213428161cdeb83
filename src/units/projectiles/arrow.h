#pragma once

#include "units/projectiles/projectile.h"

namespace sf {

/// Flies an arc that is the higher the longer the shot, and hurts its target on arrival.
class Arrow : public Projectile {
 public:
  Arrow();

  /// An arrow of a volley flies higher, at a speed of its own, and does half the damage.
  static Arrow* Loose(UnitBase& shooter, UnitBase& mark, bool isArcherRain = false);

 private:
  void Update() override;

  float speed_ = 0;
  float startHeight_ = 0;
  float endHeight_ = 0;
  /// Above the straight line, half way.
  float arcHeight_ = 0;
};

}  // namespace sf
