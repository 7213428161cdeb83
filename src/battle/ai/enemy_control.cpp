/*
 * Prepares the enemy commander for a level and steps it through each frame of play. Setup copies
 * the level's numbers into the fields that training, orders and waves work from, and must come
 * before Update does anything. Gains and losses return through UpdateUnitNumber, which feeds the
 * population limit, the tactic and the remembered power that the retreat rule measures against.
 */
#include "battle/ai/enemy_control.h"

#include "battle/commanders/player_control.h"
#include "battle/director/game_manager.h"
#include "foundation/game_data.h"
#include "units/statues/skin_statue_manager.h"

namespace sf {
namespace {

constexpr float kPvpFirstAttack = 0.7f;
constexpr float kPvpAttackCeiling = 0.9f;
constexpr float kAttackCeiling = 0.7f;

/// Unlike the player's, its minions and bosses take up room if the table says so.
int EnemyPopulationOf(UnitType type) {
  // Kinds before MINION in the enum cost the same room as the player's; MINION and all after it
  // share the MINION row's figure.
  if (type < UnitType::MINION) return Commander::PopulationOf(type);
  return DataManager::Instance()->Character(UnitType::MINION).population;
}

}  // namespace

void EnemyControl::Setup(const Level& level) {
  lvData_ = &level;
  aiType = level.ai_type;
  gold_ = level.IsWaveBattle() ? 0 : static_cast<float>(level.gold_start);
  startMiner_ = level.start_miner;
  peaceTimeLeft_ = level.enemy_freeze_time;
  MAX_NUMBER_OF_UNIT = level.enemy_max_population;
  // After the fields above are set, so that what the statue's skin changes in them is not
  // overwritten.
  if (const SkinStatueBase* statue = StatueSkinOf(true)) statue->UpdateEnemyControl(*this);

  thresholds_ = {.attack = level.GetAttackValue(1),
                 .breakOff = level.GetAttackValue(2),
                 .retreat = level.GetRetreatValue(1),
                 .rally = level.GetRetreatValue(2)};
  if (level.type == LevelType::kPvp) {
    thresholds_.attack = kPvpFirstAttack;
    maxAttackValue_ = kPvpAttackCeiling;
    SetUpTactic();
  } else {
    // A small army must not come to wait for odds that it can never have.
    const auto playerLimit = static_cast<float>(PlayerControl::Instance()->MAX_NUMBER_OF_UNIT);
    // With room for 20 against the player's 50 the ceiling is 0.4; with 45 against 50 the ratio is
    // 0.9, and the cap makes it 0.7.
    maxAttackValue_ = std::min(static_cast<float>(MAX_NUMBER_OF_UNIT) / playerLimit, kAttackCeiling);
    RandomTactic(UnitType::GOAL);
  }

  for (int i = 0; level.HasEnemyStatue() && i < startMiner_; ++i) Battle().SpawnUnit(UnitType::MINER, true);
  SpawnStartUnit();
  SetWave(level.type == LevelType::kSurvival2 ? 1 : 0);
}

void EnemyControl::UpdateUnitNumber(UnitType type, int amount) {
  army_.Add(type, amount);

  // In a daily survival the population counts what the wave has sent, so losses free none of it.
  const bool countsWave = aiType == AIType::DAILY_SURVIVAL;
  if (amount > 0 || !countsWave) totalUnitNumber_ += amount * EnemyPopulationOf(type);
  if (IsUnitNumberLimit()) {
    // The flag must close training before the count returns to zero, or the emptied count would
    // let the same wave go on growing.
    canDailySurvivalTrain_ = false;
    if (countsWave) totalUnitNumber_ = 0;
  }

  if (amount < 0) {
    tactic_.OnLost(type);
    ReduceTempPower(type);
  }
}

void EnemyControl::ReduceTempPower(UnitType lost) {
  // Once used up, the remembered power stays as it is until SaveTempPower sets it anew.
  if (tempPower_ <= 0) return;
  // UpdateUnitNumber has already taken the lost archer out of the army, so this counts those that
  // are left.
  const bool areArchersMassed = lost == UnitType::ARCHER && army_.Number(lost) >= 2;
  tempPower_ -= UnitScoreFactor(lost) - (areArchersMassed ? kMassedArcherBonus : 0);
}

void EnemyControl::Update() {
  if (!lvData_ || !Battle().isPlaying) return;
  peaceTimeLeft_ -= Time::Delta();
  // Chosen before AdvanceTraining, so a unit picked in this frame begins its time in the same
  // frame.
  if (trainingTimeLeft_ <= 0) ChooseTraining();
  ChooseOrder();
  AdvanceTraining();
  CheckWaves();
  reinforcementPause_ -= Time::Delta();
}

}  // namespace sf
