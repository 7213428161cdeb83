#pragma once

#include "units/kinds/soldier.h"

namespace sf {

/// A guard behind a statue, whom nobody can attack. He steps up to a front post to shoot, and otherwise waits at a rear
/// one: FORMATION is the way forward, RETREAT the way back.
class BaseArcher : public Soldier {
 public:
  BaseArcher();

  void Spawn(const SpawnOrder& order) override;
  void MultiplyATKDamage(int multiplier, float duration) override { BoostDamage(multiplier, duration, kRageAura); }

 private:
  /// A guard who was sent away in the middle of a shot starts afresh when he is called out again.
  void OnEnable() override { ReturnToFormation(); }
  void UpdateFormation() override;
  void UpdateAttack() override;
  void UpdateRetreat() override;
  UnitBase* FindSuitableEnemy() override;
  void OnActionEvent(std::string_view event) override;
  /// True once he stands there.
  bool WalkToPost(float distance);
};

}  // namespace sf
