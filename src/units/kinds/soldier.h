#pragma once

#include "battle/unit/unit_base.h"
#include "engine/core/time.h"
#include "units/effects/effect_manager.h"
#include "units/kinds/muster.h"

namespace sf {

/// The wait between two uses of a special move, in game time. A new one is ready.
class Cooldown {
 public:
  bool IsReady() const { return Time::Now() + Time::kTolerance >= readyAt_; }
  void Start(float seconds) { readyAt_ = Time::Now() + seconds; }

 private:
  double readyAt_ = 0;
};

/// What every kind of unit shares: it takes its stats anew for each life, sets the pace of its animations, and may be
/// under a booster for a while.
class Soldier : public UnitBase {
 public:
  void Spawn(const SpawnOrder& order) override;

 protected:
  Soldier(UnitTemplate kind, MusterRules rules) : UnitBase(std::move(kind)), rules_(rules) {}

  /// Sets the stats, and gives the skin that goes with them.
  UnitSkin TakeStats(const SpawnOrder& order);
  void UpdateUnitBehaviour() override;
  /// Multiplies the speed of whatever it plays now.
  virtual float AnimationPace() const { return 1; }
  /// Enters SPECIAL for one animation, and falls in again at its end.
  void PlaySpecial(std::string_view animation);
  /// From where it stands.
  void PlaySound(std::string_view clip);

  /// Begins its booster's period, or begins it again. The period ends with the unit's life, but not by its being
  /// hidden.
  void Boost(float duration, std::optional<AuraKind> aura, Action onEnd = {});
  bool IsBoosted() const { return boost_.IsRunning(); }
  /// A period of multiplied damage. Another one during it does not multiply again.
  void BoostDamage(int multiplier, float duration, std::optional<AuraKind> aura);

 private:
  const MusterRules rules_;
  Tween boost_;
};

}  // namespace sf
