#pragma once

#include "units/kinds/charger.h"

namespace sf {

/// The plain foot soldier: cheap, quick, and drawn to mages.
class Swordman : public Charger {
 public:
  /// Swordsmen, their boss too, play everything this much faster than it is drawn.
  static constexpr float kPace = 1.35f;

  Swordman();

 private:
  bool IsEnraged() const override;
  bool IsDefending() const override;
  float AnimationPace() const override;
  UnitBase* FindSuitableEnemy() override;
  void OnActionEvent(std::string_view event) override;

  WeaponTrail* const weaponTrail_;
};

}  // namespace sf
