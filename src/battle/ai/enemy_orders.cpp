/*
 * Turns the state of the battle into the enemy's order. ChooseOrder runs each frame of play:
 * Survey collects what the decision weighs, and SetGlobalOrder passes the result to the army. When
 * the order changes to an attack, the announcement and the bookkeeping for the coming fight
 * follow, once per attack.
 */
#include "battle/ai/enemy_control.h"
#include "battle/commanders/player_control.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"

namespace sf {
namespace {

constexpr int kRetreatLessonLevel = 2;
constexpr float kRetreatLessonDelay = 1;
constexpr int kBoosterLessonLevel = 3;
constexpr float kBoosterLessonDelay = 2;

const PlayerControl& Opponent() { return *PlayerControl::Instance(); }

bool OffersTroopsOnAttack() { return IsEndlessBattle() || IsChallengeBattle(); }

}  // namespace

// The first group weighs the odds, the second attacks as soon as the peace is over, and the last
// keeps whatever order it was given.
void EnemyControl::ChooseOrder() {
  switch (aiType) {
    case AIType::NORMAL:
    case AIType::RANDOM:
    case AIType::PVP: SetGlobalOrder(DecideWhichOrderToGive(Survey(), thresholds_)); break;
    case AIType::DEBUG_F2_A_MOVE:
    case AIType::DAILY_SURVIVAL:
    case AIType::DAILY_TREASURE: SetGlobalOrder(IsPeaceOver() ? GlobalOrder::ATTACK : GlobalOrder::DEFEND); break;
    case AIType::DEBUG_LAZY:
    case AIType::DEBUG_MIMIC:
    case AIType::TUTORIAL: break;
  }
}

Situation EnemyControl::Survey() const {
  return {.order = globalOrder,
          .isPlayerAttacking = Opponent().globalOrder == GlobalOrder::ATTACK,
          .power = EnemyPower(),
          .playerPower = Opponent().PlayerPower(),
          .savedPower = tempPower_,
          .isPeaceOver = IsPeaceOver(),
          .isPlayerNew = PlayerData::Instance()->HighestLevel() == 0,
          .isConquest = IsStatus(PLAYER_STATUS::PLAYING_CONQUER)};
}

void EnemyControl::SetGlobalOrder(GlobalOrder order) {
  // Taken before Command, while globalOrder still holds the order in force until now.
  const bool beginsAttack = order == GlobalOrder::ATTACK && globalOrder != GlobalOrder::ATTACK;
  // Its miners go on working, whatever the army does.
  Command(order, UnitType::SWORD, UnitType::BOSS_GIANT);
  // The same order arrives frame after frame; without this return an attack would announce itself
  // and save its power anew in each of them.
  if (!beginsAttack) return;
  // Must precede BeginAttack, which sets hasAttacked_: the other way round, the horn for the first
  // attack would not sound.
  AnnounceAttack();
  BeginAttack();
}

void EnemyControl::BeginAttack() {
  SaveTempPower();
  // The first attack leaves the threshold alone. In PvP it begins at 0.7, the second attack raises
  // it to 0.8 and the third to 0.9, the ceiling, where it stays.
  if (hasAttacked_) thresholds_.attack = RaisedAttackThreshold(thresholds_.attack, maxAttackValue_);
  hasAttacked_ = true;
  if (lvData_->type == LevelType::kPvp) {
    // Giants on the player's side call for a formation with giants, and a present one that has
    // them is kept. Otherwise GOAL draws from all.
    RandomTactic(Opponent().Army().Number(UnitType::GIANT) > 0 ? UnitType::GIANT : UnitType::GOAL);
  }
}

void EnemyControl::AnnounceAttack() {
  GameEventManager& events = BattleEvents();
  CueInStoryLevel(kRetreatLessonLevel, kRetreatLessonDelay, events.EvtShowOrderRetreat);
  CueInStoryLevel(kBoosterLessonLevel, kBoosterLessonDelay, events.EvtShowTutorialBooster);
  OfferFreeTroops();
  if (OffersTroopsOnAttack()) Battle().CheckInstantTroops();

  // What stands above is done at each attack, what follows at the first one of the battle.
  if (hasAttacked_) return;
  SoundManager::Instance()->PlaySfxNoRewind("battle/attack_horn");
  if (IsShowpiece() && EnemyPower() > Opponent().PlayerPower()) {
    events.EvtPlayerReinforcementMessage(true);
  }
}

bool EnemyControl::IsAttackUnanswered() const {
  return globalOrder == GlobalOrder::ATTACK && Opponent().globalOrder != GlobalOrder::ATTACK;
}

}  // namespace sf
