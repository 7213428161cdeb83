#pragma once

#include "units/kinds/fighter.h"

namespace sf {

/// The shield bearer. Every so often he opens with a bash that throws his target back.
class Spearman : public Fighter {
 public:
  Spearman();

  void Spawn(const SpawnOrder& order) override;
  void Hit(float amount, UnitBase* source, bool knock) override;
  /// For a while his shield stops `percent` of each hit. The enemy's spearmen ignore it.
  void ChangeBlockDamagePercent(float percent, float duration) override;

 private:
  void PlayActionAnimation() override;
  void OnActionEvent(std::string_view event) override;

  WeaponTrail* const weaponTrail_;
  Cooldown shieldBash_;
  bool nextHitIsABash_ = false;
  float blockPercent_ = 0;
};

}  // namespace sf
