/*
 * Decides what the enemy trains and brings it onto the field. While no unit is in training,
 * ChooseTraining picks by AI type among a miner, the next unit of a formation, a treasure guard
 * and an answer to the player's army. All of them go through TrainUnit, which takes the gold and
 * starts the clock; AdvanceTraining runs that clock down and spawns the unit.
 */
#include "battle/ai/enemy_control.h"
#include "battle/commanders/player_control.h"
#include "battle/director/game_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/game_data.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

constexpr float kTrainSeconds = 1;
/// Later treasure stages are guarded by formations.
constexpr int kLastListedTreasureStage = 4;

const std::vector<AIFormation>& Formations() { return AITables::Instance()->formationData.listFormations; }

// The empty formation stands for having no tactic, so kNoTactic is never used as an index.
AIFormation FormationAt(int index) { return index == kNoTactic ? AIFormation() : Formations()[index]; }

DailyChallengesDataManager& Challenges() { return *DailyChallengesDataManager::Instance(); }

}  // namespace

void EnemyControl::SetUpTactic() {
  const int index = Random::Pick(OpeningTactics(Formations(), *lvData_));
  Log::Info("TATIC FORMATION: {}", index);
  tactic_.Follow(FormationAt(index));
}

void EnemyControl::RandomTactic(UnitType unitRequire) {
  // A formation that already has the kind is kept, and with it the progress made through it.
  if (tactic_.Has(unitRequire)) return;
  const int index = Random::Pick(TacticsWith(Formations(), unitRequire));
  Log::Info("TATIC FORMATION RANDOM: {}", index);
  tactic_.Follow(FormationAt(index));
}

void EnemyControl::ChooseTraining() {
  switch (aiType) {
    case AIType::NORMAL:
    case AIType::RANDOM:
    case AIType::DEBUG_F2_A_MOVE:
    case AIType::PVP:
      // Miners come first. PvP then follows its formation if it has one, and falls back on
      // answering the player if not.
      if (WantsMiner()) {
        TrainUnit(UnitType::MINER);
      } else if (aiType == AIType::PVP && tactic_.IsChosen()) {
        TrainFormation(false);
      } else {
        BuyWishedUnit();
      }
      break;
    case AIType::DAILY_SURVIVAL:
    case AIType::DAILY_TREASURE:
      // Once the population has been full, training stays closed even if losses make room, until
      // the flag is set again.
      if (!canDailySurvivalTrain_ || IsUnitNumberLimit()) {
        canDailySurvivalTrain_ = false;
      } else if (aiType == AIType::DAILY_TREASURE && Challenges().treasureStage <= kLastListedTreasureStage) {
        TrainTreasureGuard();
      } else if (tactic_.IsChosen()) {
        TrainFormation(true);
      } else {
        // Only draws the formation; its first unit is trained on a later call.
        RandomTactic(UnitType::GOAL);
      }
      break;
    case AIType::DEBUG_LAZY:
    case AIType::DEBUG_MIMIC:
    case AIType::TUTORIAL: break;
  }
}

bool EnemyControl::WantsMiner() const {
  const int miners = army_.Number(UnitType::MINER);
  if (miners >= lvData_->enemy_miner_limit || IsUnitNumberLimit()) return false;
  // PvP fills up to the limit at once. The other types merely keep pace: with a limit of 5 and
  // three miners on the player's side, the enemy stops at three.
  if (aiType == AIType::PVP) return true;
  const bool isBehindPlayer = miners < PlayerControl::Instance()->Army().Number(UnitType::MINER);
  return lvData_->HasEnemyStatue() && (isBehindPlayer || aiType == AIType::DEBUG_F2_A_MOVE);
}

void EnemyControl::BuyWishedUnit() {
  // The wish is kept until it can be paid for. Drawn anew each frame, it would favour cheap kinds,
  // since a costly one would seldom come up at the moment the gold suffices.
  if (unitWantToBuild_ == UnitType::GOAL && !IsUnitNumberLimit()) unitWantToBuild_ = DecideWhichUnitToBuild();
  if (TrainUnit(unitWantToBuild_)) unitWantToBuild_ = UnitType::GOAL;
}

void EnemyControl::TrainFormation(bool isFree) {
  UnitType type = tactic_.Next();
  // A level that does not allow giants gets a mage in the giant's place.
  if (aiType == AIType::PVP && type == UnitType::GIANT && !CheckUnitAllowed(*lvData_, type)) type = UnitType::MAGE;
  // The tactic hears of a unit once its training has begun, so one that cannot be paid for yet
  // does not count as trained.
  if (TrainUnit(type, isFree)) tactic_.OnTrained(type);
}

// Works through the stage's list one kind at a time. If the entry asks for three, it trains until
// the army has three, then moves on and does not turn back, so later losses of that kind are not
// replaced. Past the end of the list there is nothing more to train.
void EnemyControl::TrainTreasureGuard() {
  const auto* stage = ElementAt(Challenges().listUnitTreasure, Challenges().treasureStage);
  const UnitRandomAmount* guards = stage ? ElementAt(*stage, unitTreasureIndex_) : nullptr;
  if (!guards) return;
  if (army_.Number(guards->type) < guards->amount) {
    TrainUnit(guards->type, true);
  } else {
    ++unitTreasureIndex_;
  }
}

UnitType EnemyControl::DecideWhichUnitToBuild() const {
  if (aiType == AIType::DEBUG_MIMIC) return UnitType::SWORD;
  // RANDOM answers an imagined threat, so its choice does not depend on the player's army.
  const UnitType threat =
      aiType == AIType::RANDOM ? Random::Pick(kFighterTypes) : PlayerControl::Instance()->Army().Strongest();
  return CounterPick(*lvData_, threat, Random::Range(0.0f, 100.0f));
}

// False means that nothing was started and no gold was taken, so callers may simply ask again.
// GOAL, the mark for no choice, is refused even when the unit is free.
bool EnemyControl::TrainUnit(UnitType type, bool isFree) {
  if (type == UnitType::GOAL || (!isFree && !CanAfford(type))) return false;
  if (!isFree) AddGold(-CostOf(type));
  unitTraining_ = type;
  trainingTimeLeft_ = kTrainSeconds;
  return true;
}

void EnemyControl::AdvanceTraining() {
  // Lets the clock cross zero once per unit; without it an idle commander would spawn its last
  // unit again each frame.
  if (trainingTimeLeft_ <= 0) return;
  trainingTimeLeft_ -= Time::Delta();
  // A unit that is ready when the population is full is lost, and its gold with it.
  if (trainingTimeLeft_ > 0 || IsUnitNumberLimit()) return;

  // Looked at when the miner is ready, as the piles may have run out or the limit been reached
  // during its training.
  const bool hasWorkForMiner =
      army_.Number(UnitType::MINER) < lvData_->enemy_miner_limit && !Battle().goldPiles.empty();
  if (unitTraining_ == UnitType::MINER && !hasWorkForMiner) {
    // A fighter is trained instead, at its own price and for its own full second; if it cannot be
    // afforded, no unit comes.
    TrainUnit(DecideWhichUnitToBuild());
  } else if (unitTraining_ != UnitType::MINER && aiType == AIType::DAILY_SURVIVAL) {
    // Each wave raises the level by one step: with a step of 2, wave 3 sends units of level 3 * 2
    // + 1 = 7, and wave 0 sends level 1.
    Battle().SpawnUnitWithCustomLevel(unitTraining_, true, waveNumber_ * Challenges().unitLevelStepSurvival + 1);
  } else {
    Battle().SpawnUnit(unitTraining_, true);
  }
}

}  // namespace sf
