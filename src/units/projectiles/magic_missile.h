#pragma once

#include "units/projectiles/projectile.h"

namespace sf {

class Particles;
class UnitManager;

/// A mage's bolt. It flies level, and on reaching its target bursts on the first few opponents near that point.
class MagicMissile : public Projectile {
 public:
  MagicMissile();

  static MagicMissile* Cast(UnitBase& mage, UnitBase& mark, float burstRadius);

 private:
  void Update() override;
  void Burst();

  /// Hidden once the missile is spent, while its sparks die out.
  Node* const bolt_;
  Particles* const sparks_;
  const UnitManager* opponents_ = nullptr;
  float affectRange_ = 0;
};

}  // namespace sf
