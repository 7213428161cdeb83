#pragma once

#include "units/kinds/fighter.h"

namespace sf {

/// The heavy kind. His club strikes a crowd, every few blows with a rock smash, and nothing throws him back. As a
/// level's boss he holds his post until the player comes near, and his death wins the battle.
class Giant : public Fighter {
 public:
  Giant();

  void Spawn(const SpawnOrder& order) override;
  void Hit(float amount, UnitBase* source, bool knock) override;
  /// Heals `percent` of his health each second for a while. The enemy's giants ignore it.
  void SlowlyHeal(float percent, float duration) override;

 private:
  void Awake() override;
  void Update() override;
  FieldPoint FormationPoint() const override;
  void UpdateFormation() override;
  UnitBase* FindSuitableEnemy() override;
  void PlayActionAnimation() override;
  void OnActionEvent(std::string_view event) override;
  void OnKilled() override;
  void Smash();
  Task Regenerate(float percent, float duration);
  /// Each second, while the opponent's giant strength holds, an enemy giant mends as the player's do under theirs.
  void HandleTimeChange();

  WeaponTrail* const weaponTrail_;
  Particles* const dust_;
  Task slowHealTask_;
  bool raisesDust_ = false;
  /// The opponent's giant strength shows on him.
  bool isStrengthened_ = false;
  /// Blows since the last rock smash.
  int countAttack_ = 0;
  bool specialAttack_ = false;
};

}  // namespace sf
