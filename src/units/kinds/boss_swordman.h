#pragma once

#include "units/kinds/fighter.h"

namespace sf {

/// An enemy champion. He cleaves through several units with each swing, shrugs off part of every hit, and his death
/// wins the battle.
class BossSwordman : public Fighter {
 public:
  BossSwordman();

  void Spawn(const SpawnOrder& order) override;
  void Hit(float amount, UnitBase* source, bool knock) override;

 private:
  void UpdateUnitBehaviour() override;
  void UpdateIntercept() override;
  bool IsDefending() const override { return ArmyOrder() == GlobalOrder::DEFEND; }
  float AnimationPace() const override;
  void PlayActionAnimation() override;
  void OnActionEvent(std::string_view event) override;
  void OnKilled() override;
  bool IsHeavyBlowDue() const;
  void Cleave(UnitBase& foe);
  void Whirl();

  /// Swings begun since the last heavy blow.
  int specialCount_ = 0;
};

}  // namespace sf
