#pragma once

#include "units/kinds/bowman.h"

namespace sf {

/// The foot archer. He picks off swordsmen and giants before nearer targets.
class Archer : public Bowman {
 public:
  Archer() : Bowman(UnitType::ARCHER, {}) {}

  /// For a while each shot is a volley of three arrows of half the damage.
  void ArcherRain(float duration) override { Boost(duration, kRageAura); }

 private:
  UnitBase* FindSuitableEnemy() override;
  void Shoot(UnitBase& foe) override;
};

}  // namespace sf
