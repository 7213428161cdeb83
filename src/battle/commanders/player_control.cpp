/*
 * Runs the player's side: sets up gold, miners and the first army, trains units for gold and
 * passes on orders, while record_ gathers the statistics of the battle. Training checks gold and
 * room before it spawns anything; the head count is kept apart, in UpdateUnitNumber. If the enemy
 * is a mimic, training and orders are repeated on its side, so an EnemyControl must exist by the
 * time either is called.
 */
#include "battle/commanders/player_control.h"

#include "battle/ai/enemy_control.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle/unit/unit_base.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "foundation/storage/keys.h"
#include "home/talents/talent_manager.h"
#include "units/boosters/booster_manager.h"
#include "units/statues/skin_statue_manager.h"

namespace sf {
namespace {

/// By GlobalOrder.
constexpr std::array kOrderClips{"battle/order_retreat", "battle/order_defend", "battle/order_attack"};

constexpr int kBoosterLessonLevel = 3;
constexpr float kBoosterLessonDelay = 1;

constexpr float kAdvantageGold = 1000;
constexpr int kAdvantagePopulation = 60;
constexpr int kAdvantageSwordsmen = 10;
constexpr float kAdvantageInterval = 0.33f;

/// The enemy, if it is one that copies whatever the player does.
EnemyControl* Mimic() {
  EnemyControl* enemy = EnemyControl::Instance();
  return enemy->aiType == AIType::DEBUG_MIMIC ? enemy : nullptr;
}

}  // namespace

void PlayOrderSound(GlobalOrder order) { SoundManager::Instance()->PlaySfxNoRewind(kOrderClips[ToInt(order)]); }

void PlayRefusalSound() { SoundManager::Instance()->PlaySfxNoRewind("battle/order_refused"); }

void PlayerControl::Setup(const Level& level) {
  gold_ = static_cast<float>(level.gold_start);
  startMiner_ = level.start_miner;
  // The skin may add to startMiner_, so it comes after the level's value, which would overwrite
  // the addition, and before SpawnStartArmy, which reads the sum.
  SkinStatueManager::Instance()->CURRENTSKIN()->UpdatePlayerControl(*this);
  SetGlobalOrderDefend(false);
  SpawnStartArmy();
  record_.Attempts = GameManager::Attempts(PlayerData::Instance()->Level());
}

void PlayerControl::SpawnStartArmy() {
  for (const UnitType type : kTrainableTypes) {
    const int count = TalentManager::StartUnits(type) + (type == UnitType::MINER ? startMiner_ : 0);
    for (int i = 0; i < count; ++i) Battle().SpawnUnit(type, false);
  }
}

void PlayerControl::UpdateUnitNumber(UnitType type, int amount) {
  const int before = army_.Number(type);
  army_.Add(type, amount);
  // ArmyTally stops at 0, so the change is measured rather than taken from the amount: with 1 unit
  // left, an amount of -2 frees the population of one.
  totalUnitNumber_ += (army_.Number(type) - before) * PopulationOf(type);

  if (amount < 0) ++record_.dead[type];
  record_.MaxPopulation = std::max(record_.MaxPopulation, totalUnitNumber_);
  if (IsUnitNumberLimit()) Achievement::Instance()->SetAchivement(TypeMisson::AchievementFullPopulation);
}

void PlayerControl::TrainUnit(UnitType type) {
  // If both gold and room are short, the lack of gold is what gets reported.
  if (!CanAfford(type) || !HasRoomFor(type)) {
    (CanAfford(type) ? BattleEvents().EvtLackOfRoom : BattleEvents().EvtLackOfGold)();
    PlayRefusalSound();
    return;
  }
  BattleEvents().EvtTrainUnit(type);
  Battle().SpawnUnit(type, false)->marchFactor = static_cast<float>(BoosterManager::Instance()->rateSpeedTrain);
  ++record_.built[type];
  // The copy needs room on the mimic's side, but its cost isn't checked or charged here.
  if (Mimic() && !Mimic()->IsUnitNumberLimit()) Battle().SpawnUnit(type, true);
  AddGold(-CostOf(type));
}

void PlayerControl::SetGlobalOrder(GlobalOrder order, bool isPlaySfx) {
  Command(order, UnitType::MINER, UnitType::MINION);
  if (Mimic()) Mimic()->SetGlobalOrder(order);
  if (isPlaySfx) PlayOrderSound(order);

  switch (order) {
    case GlobalOrder::RETREAT: ++record_.OrderRetreatTimes; break;
    case GlobalOrder::DEFEND: ++record_.OrderDefenseTimes; break;
    case GlobalOrder::ATTACK:
      Log::Info("lvData.ID {} - Highestevel {}", Battle().level.id, PlayerData::Instance()->HighestLevel());
      ++record_.OrderAttackTimes;
      EnemyControl::Instance()->SaveTempPower();
      // This cue and the offer below check the level themselves, so an attack in other levels
      // passes through both without effect.
      CueInStoryLevel(kBoosterLessonLevel, kBoosterLessonDelay, BattleEvents().EvtShowTutorialBooster);
      OfferFreeTroops();
      break;
  }
  BattleEvents().EvtPlayerOrder(order);
}

void PlayerControl::CheckAdvantage() {
  if (Prefs().GetInt(Const::WATCH_VIDEO_CONFIRM) != 1) return;
  // Cleared before the grant, so that one confirmation pays out once.
  Prefs().SetInt(Const::WATCH_VIDEO_CONFIRM, 0);
  GrantAdvantage(kAdvantagePopulation);
}

void PlayerControl::GrantAdvantage(int populationLimit) {
  AddGold(kAdvantageGold);
  // Replaces the limit instead of adding to it, so an earlier change to it is lost.
  MAX_NUMBER_OF_UNIT = populationLimit;
  Battle().SendThroughPortal(UnitType::SWORD, kAdvantageSwordsmen, kAdvantageInterval, UnitSkin::NONE, false);
}

}  // namespace sf
