#pragma once

#include "battle/ai/decisions.h"
#include "battle/ai/tactic.h"
#include "battle/commanders/commander.h"

namespace sf {

/// The enemy's commander. It trains one unit at a time, orders its army by the ratio of the two powers, and sends the
/// waves of a level that has them.
class EnemyControl : public Singleton<EnemyControl, Commander> {
 public:
  AIType aiType = AIType::NORMAL;

  void Setup(const Level& level) override;
  void UpdateUnitNumber(UnitType type, int amount) override;

  float EnemyPower() const { return army_.Power(); }
  UnitType WhichUnitScoreIsTheStrongest() const { return army_.Strongest(); }

  // --- Training (enemy_training.cpp)

  /// Draws a formation that has this kind, unless the present one does. GOAL draws from all.
  void RandomTactic(UnitType unitRequire);

  // --- Orders (enemy_orders.cpp)

  void SetGlobalOrder(GlobalOrder order);
  /// Remembers the army's power, to measure the coming fight against.
  void SaveTempPower() { tempPower_ = army_.FighterPower(); }
  /// Whether it attacks while the player does not, which the HUD warns of.
  bool IsAttackUnanswered() const;

  // --- Waves (enemy_waves.cpp)

  /// Sends the level's reinforcements onto the field, as one more wave.
  Task CallReinforcement();
  /// For a player who declines help against them: the army falls in, and attacks again two seconds later.
  Task DelayCallReinforce();

 private:
  void Update() override;
  bool IsPeaceOver() const { return peaceTimeLeft_ <= 0; }
  void ReduceTempPower(UnitType lost);

  void SetUpTactic();
  void ChooseTraining();
  bool WantsMiner() const;
  void BuyWishedUnit();
  void TrainFormation(bool isFree);
  void TrainTreasureGuard();
  UnitType DecideWhichUnitToBuild() const;
  bool TrainUnit(UnitType type, bool isFree = false);
  void AdvanceTraining();

  void ChooseOrder();
  Situation Survey() const;
  void BeginAttack();
  void AnnounceAttack();

  Task SpawnStartUnit();
  void CheckWaves();
  void OnWaveBeaten();
  void BeginSurvivalWave();
  void CallReinforcementWhenDue();
  void SetWave(int wave);
  void ScheduleWin();

  const Level* lvData_ = nullptr;
  float peaceTimeLeft_ = 0;

  Tactic tactic_;
  /// What it saves up for; GOAL while it has not decided.
  UnitType unitWantToBuild_ = UnitType::GOAL;
  UnitType unitTraining_ = UnitType::GOAL;
  float trainingTimeLeft_ = 0;
  /// False once a free wave has filled the population.
  bool canDailySurvivalTrain_ = true;
  int unitTreasureIndex_ = 0;

  Thresholds thresholds_;
  float maxAttackValue_ = 0;
  float tempPower_ = 0;
  bool hasAttacked_ = false;

  int waveNumber_ = 0;
  float reinforcementPause_ = 0;
  bool triggerEnd_ = false;
};

}  // namespace sf
