#pragma once

#include <map>

#include "engine/core/node.h"
#include "foundation/types/progress_types.h"
#include "foundation/types/unit_types.h"
#include "units/effects/effect_manager.h"

namespace sf {

/// The sound of the boosters that have none of their own.
inline constexpr std::string_view kBoostClip = "rewards/upgrade";

/// Makes boosters happen in a battle, for the player and for a PvP opponent, and keeps count of their uses. Paying for
/// them is the booster bar's business. Durations are game seconds; a booster that is used again starts its period anew.
class BoosterManager : public Singleton<BoosterManager> {
 public:
  // --- What units look at each frame, so that it reaches latecomers too

  bool wasMinerGoldRush = false;
  bool wasUseSwordmanRage = false;
  /// Multiplies the march of a unit that the player trains now.
  int rateSpeedTrain = 1;
  bool isEnemyUsingMinerGoldRush = false;
  bool isEnemyUsingSwordRage = false;
  bool isEnemyUsingGiantStrength = false;

  /// Fires a booster for the player. An instant one ignores `duration`.
  void Use(PowerupName booster, float duration);
  static bool IsTimed(PowerupName booster);
  /// The uses so far, for the report of the result, such as "HealAll_2GoldenMage_1".
  std::string PowerupUse() const;

  // --- For the units that are alive at the moment (blessings.cpp)

  void ActiveMinerGoldRush(float duration);
  void ActiveSwordmanRage(float duration);
  void ActiveArcherRain(float duration, bool isEnemy);
  void ActiveSpearmanMadness(float duration, bool isEnemy);
  void MageOverPowered(float duration, bool isEnemy);
  void GainStrength(float duration);
  void StatueDefense(float duration);
  void HealAll();
  void MinorHeal();

  // --- More troops and gold (summons.cpp). Summons ignore the population limit, and come in real time.

  void GoldenSwordman();
  void GoldenArcher();
  void GoldenSpearman();
  void SummonTheElite(bool isEnemy);
  void GoldenMage(bool isEnemy);
  void GoldenGiant(bool isEnemy);
  void TrainingHaste(float duration);
  void RainingGold();

  // --- Against a whole formation (disasters.cpp)

  void FreezeTime(float duration, bool isFreezingEnemy);
  void ActiveLightningStorm();
  void ActiveDivinePunishment();

  // --- A PvP opponent's moves (enemy_boosters.cpp). Each is an even chance, and lasts in real time.

  /// Boosts its strongest kind. It has one try in a battle.
  void EnemyUserBuffPower();
  /// It may try whenever the move is not running.
  void EnemyUseGiantStrength();
  /// It has one try in a battle.
  void EnemyMinerGoldRush();

 private:
  /// Counts and reports a use.
  void AddToDict(PowerupName booster);
  /// Calls `end` after `duration`, in place of the end that this booster had coming.
  void Prolong(PowerupName booster, float duration, Action end);
  /// Turns `state` on for a period, and shows an aura on the player's units of a kind.
  void Inspire(PowerupName booster, bool& state, UnitType type, AuraKind aura, float duration);
  void Heal(PowerupName booster, float percent, std::string_view animation, std::string_view clip);
  void SummonAtOnce(PowerupName booster, UnitType type);
  Task SummonThroughPortal(std::vector<UnitType> troops, bool isEnemy, float portalSpeed, float delay);
  void HoldForRealSeconds(bool& state, float seconds);

  /// In the order of first use.
  std::vector<std::pair<PowerupName, int>> dictUse_;
  std::map<PowerupName, Tween> periods_;
  bool canEnemyUseBuffPower_ = true;
  bool canEnemyUseMinerGoldRush_ = true;
};

}  // namespace sf
