#pragma once

#include "units/kinds/fighter.h"

namespace sf {

/// The caster. His missiles burst among a crowd, and whenever he has room for more minions he stops to raise them.
/// Nothing throws him back.
class Mage : public Fighter {
 public:
  Mage();

  void Spawn(const SpawnOrder& order) override;
  void Hit(float amount, UnitBase* source, bool) override { Fighter::Hit(amount, source, false); }
  /// For a while each cast raises `amount` minions, even past his limit. The enemy's mages ignore it.
  void ChangeMinionAmountPerCast(int amount, float duration) override;
  void HandleMinionDie() { --minionCount_; }

 private:
  void UpdateUnitBehaviour() override;
  void OnActionEvent(std::string_view event) override;
  void RaiseMinions();

  Cooldown magic_;
  int minionCount_ = 0;
  int maxMinionCount_ = 0;
  int boostedMinionsPerCast_ = 1;
};

}  // namespace sf
