#pragma once

#include "units/kinds/fighter.h"

namespace sf {

/// A light fighter that runs its target down, and now and then opens with a leaping blow. Rage doubles its blows.
class Charger : public Fighter {
 public:
  void Spawn(const SpawnOrder& order) override;

 protected:
  Charger(UnitTemplate kind, std::string chargeAnimation, MusterRules rules);

  virtual bool IsEnraged() const = 0;
  float AnimationPace() const override;
  void UpdateIntercept() override;
  /// The charge. It lasts as long as its animation.
  void UpdateSpecial() override;

 private:
  const std::string chargeAnimation_;
  Cooldown charge_;
};

}  // namespace sf
