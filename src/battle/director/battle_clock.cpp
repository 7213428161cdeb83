// The director's clock, with pause and double speed.

#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle/unit/unit_base.h"
#include "engine/anim/skeleton.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"

namespace sf {
namespace {

/// With fewer seconds than this left, more time is offered.
constexpr int kTimeOfferBelow = 120;

// This reaches the units on the field at the moment of the call; one that joins later keeps its
// own speed.
void SetAnimationSpeed(const GameManager& battle, float speed) {
  for (bool isEnemy : {false, true}) {
    for (const UnitBase* unit : battle.Side(isEnemy).units) unit->GetSkeletonAnimation().timeScale = speed;
  }
}

}  // namespace

// Each call counts as one second of battle. The archers are posted even while the battle is not
// playing.
void GameManager::HandleTimeChange() {
  if (isPlaying) {
    ++playingTime;
    // At zero the countdown stops, so TimeOut runs once, and a level that starts without time
    // never runs out.
    if (remainTime > 0) CountDown();
  }
  PostBaseArchers();
}

void GameManager::CountDown() {
  if (--remainTime == 0) TimeOut();

  // With a level time of 300 and a peace of 60, peace still holds at 240 left and is over at 239.
  const bool peaceIsOver = level.time - remainTime > peaceTime || isActiveInstantTime_;
  const bool isRacing = (level.IsSurvival() || level.IsRushHour()) && peaceIsOver;
  if (isRacing || IsStatus(PLAYER_STATUS::PLAYING_CONQUER)) {
    BattleEvents().EvtNotice(NOTICE_TYPE::TIME_END, remainTime);
  }
  // TimeOut has already run when zero is reached, so IsOver() keeps an offer from following the
  // result.
  if (isRacing && remainTime < kTimeOfferBelow && !IsOver()) BattleEvents().EvtOfferTime();
}

void GameManager::TimeOut() {
  if (level.IsRushHour()) {
    SoundManager::Instance()->PlaySfxNoRewind("battle/time_over");
    Lose();
  } else if (level.IsSurvival()) {
    Win();
  } else if (level.type == LevelType::kPvp) {
    Tie();
  }
}

void GameManager::PostBaseArchers() {
  playerUnit->PostBaseArchers();
  // The first two levels have no reserve, and an opposing player keeps all five archers out.
  if (level.id > 2) enemyUnit->PostBaseArchers();
}

void GameManager::PauseGame() {
  isPlaying = false;
  Time::SetScale(0);
}

void GameManager::ContinueGame() {
  Resume();
  ApplySpeed();
}

// Play does not resume once the player's goal is gone or the battle is decided, so closing a menu
// late cannot restart the clock.
void GameManager::Resume() { isPlaying = playerUnit->goal && !IsOver(); }

void GameManager::ApplySpeed() { Time::SetScale(PlayerData::Instance()->x2Speed ? 2 : 1); }

void GameManager::OnClickWacthVideoX2Speed() {
  PlayerData& profile = *PlayerData::Instance();
  const int unlockLevel = AppConfig::Instance()->levelUnlockX2Speed;
  if (profile.HighestLevel() < unlockLevel) {
    return BattleEvents().EvtLevelMessage(GameLanguage::Get("notice_unlock_at_level", unlockLevel));
  }
  profile.x2Speed = !profile.x2Speed;
  // While paused the scale is 0, and applying the speed would set the battle going. ContinueGame
  // applies the new choice later.
  if (Time::Scale() > 0) ApplySpeed();
  BattleEvents().EvtSpeedChanged();
}

void GameManager::StopUnitAction() {
  // Only the animations and the battle clock stop here. The time scale is left alone, so tweens
  // and timers in game time go on.
  SetAnimationSpeed(*this, 0);
  isPlaying = false;
}

void GameManager::StartUnitAction() {
  SetAnimationSpeed(*this, 1);
  Resume();
}

}  // namespace sf
