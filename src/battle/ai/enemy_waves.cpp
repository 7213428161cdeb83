/*
 * Feeds the enemy's side of a battle: first the start army, then a wave whenever the enemy's power
 * has sunk low enough. CheckWaves compares that power with the thresholds and leads on to the next
 * wave or, after the last, to the win. The steps share waveNumber_, the count of waves begun so
 * far, which SetWave updates and reports. The spawning methods are coroutines that pause between
 * units, so checks can run while an army is still arriving.
 */
#include "battle/ai/enemy_control.h"
#include "battle/camera/screen_mngr.h"
#include "battle/commanders/player_control.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"

namespace sf {
namespace {

constexpr char kReinforceClip[] = "battle/reinforce";

/// At this power or below, a wave is beaten, and a boss stands alone.
constexpr float kBeatenPower = 0.25f;
constexpr float kLoneBossPower = 6;
constexpr float kSecondsBetweenCalls = 1;
constexpr float kWinDelay = 1.5f;
constexpr float kRegroupSeconds = 2;

// Real seconds between two units.
constexpr float kStartArmyInterval = 0.1f;
constexpr float kMotleyArmyInterval = 0.2f;
constexpr float kReinforcementInterval = 0.01f;
/// What a start army wears outside the campaign and the challenges.
constexpr std::array kMotleySkins{UnitSkin::STONE, UnitSkin::BONE, UnitSkin::DIAMOND};

constexpr int kSurvivalWaveGrowth = 5;
constexpr float kSurvivalPeaceShare = 0.5f;

constexpr int kDefendLessonLevel = 2;
constexpr int kDefendLessonWave = 2;

void AnnounceReinforcement(const Level& level, bool isFirstWave) {
  SoundManager& sound = *SoundManager::Instance();
  ScreenMngr& camera = *ScreenMngr::Instance();
  if (IsShowpiece()) {
    camera.MoveToEnemyGoal();
    camera.PlusSize();
    sound.PlaySfxRewind("battle/boss_appear");
  } else if (isFirstWave && level.type != LevelType::kBoss) {
    camera.MoveToEnemyGoalRefocement();
  }
  if (IsShowpiece() || !level.HasEnemyStatue()) sound.PlaySfxNoRewind(kReinforceClip);
}

}  // namespace

Task EnemyControl::SpawnStartUnit() {
  const bool hasStartArmy = !lvData_->enemyStartUnits.empty();
  if (hasStartArmy || IsStatus(PLAYER_STATUS::PLAYING_DAILY_SURVIVAL)) {
    SoundManager::Instance()->PlaySfxOverride(kReinforceClip);
  }
  if (!hasStartArmy) co_return;

  Battle().SpawnPortal(true, 0);
  const bool isUniform = GlobalSetting::Instance()->CheckMode(PLAY_MODE::PVE);
  for (const ReinforceUnit& entry : lvData_->enemyStartUnits) {
    for (int i = 0; i < entry.amount; ++i) {
      const UnitSkin skin = isUniform ? UnitSkin::NONE : Random::Pick(kMotleySkins);
      Battle().SpawnUnitWithCustomPosition(entry.type, true, 0, skin, false);
      co_await RealSeconds(isUniform ? kStartArmyInterval : kMotleyArmyInterval);
    }
  }
  // Comes after the last unit of the army has been spawned; a battle without a start army has left
  // above and doesn't raise it here.
  if (IsEndlessBattle()) BattleEvents().EvtEndlessArmyReady();
}

void EnemyControl::CheckWaves() {
  if (lvData_->IsWaveBattle() && EnemyPower() <= kBeatenPower) OnWaveBeaten();
  if (lvData_->type == LevelType::kBoss && EnemyPower() <= kLoneBossPower) CallReinforcementWhenDue();
}

void EnemyControl::OnWaveBeaten() {
  // Taken before the calls below can raise waveNumber_. With a wave_number of 3, a field beaten at
  // 0, 1 or 2 brings another wave, and one beaten at 3 wins.
  const bool wasLast = waveNumber_ >= lvData_->wave_number;
  if (aiType == AIType::DAILY_SURVIVAL) {
    // An empty field is no beaten wave while there is more of it to come.
    if (canDailySurvivalTrain_) return;
    wasLast ? ScheduleWin() : BeginSurvivalWave();
    return;
  }
  if (aiType == AIType::DAILY_TREASURE) RandomTactic(UnitType::GOAL);
  // The || binds before the ?:, so an endless battle goes to the win on its first beaten field,
  // whatever its wave_number.
  wasLast || IsEndlessBattle() ? ScheduleWin() : CallReinforcementWhenDue();
}

void EnemyControl::BeginSurvivalWave() {
  RandomTactic(UnitType::GOAL);
  // Shuts OnWaveBeaten until the flag is cleared. The field is still empty at this point, and the
  // next check would otherwise count it as another beaten wave.
  canDailySurvivalTrain_ = true;
  peaceTimeLeft_ = lvData_->enemy_freeze_time * kSurvivalPeaceShare;
  MAX_NUMBER_OF_UNIT += kSurvivalWaveGrowth;
  SoundManager::Instance()->PlaySfxOverride(kReinforceClip);
  SetWave(waveNumber_ + 1);
}

void EnemyControl::CallReinforcementWhenDue() {
  if (reinforcementPause_ > 0) return;
  // The field may still be weak while the first units step out, and a check made then must not
  // start a second wave on top.
  reinforcementPause_ = kSecondsBetweenCalls;
  CallReinforcement();
}

Task EnemyControl::CallReinforcement() {
  Log::Info("Enemy Power: {}", EnemyPower());
  AnnounceReinforcement(*lvData_, waveNumber_ == 0);
  const UnitSkin skin = IsShowpiece() ? UnitSkin::DRAGON : UnitSkin::NONE;
  for (const ReinforceUnit& entry : lvData_->reinforcements) {
    for (int i = 0; i < entry.amount; ++i) {
      Battle().SpawnReinforceUnit(entry.type, skin);
      co_await RealSeconds(kReinforcementInterval);
    }
  }
  // Counts the wave once its last unit is out, so waveNumber_ is still 0 while the first one is
  // announced.
  SetWave(waveNumber_ + 1);
  if (waveNumber_ == kDefendLessonWave) CueInStoryLevel(kDefendLessonLevel, 0, BattleEvents().EvtShowOrderDefense);
}

Task EnemyControl::DelayCallReinforce() {
  BattleEvents().EvtCallReinforce();
  PlayerControl::Instance()->SetGlobalOrderDefend(false);
  co_await RealSeconds(kRegroupSeconds);
  PlayerControl::Instance()->SetGlobalOrderAttack(false);
}

void EnemyControl::SetWave(int wave) {
  waveNumber_ = wave;
  Log::Info("waveNumber {}", wave);
  // Boss levels can call beyond wave_number, so the reported number is capped: a fourth call out
  // of three is reported as 3 of 3.
  BattleEvents().EvtWave(std::min(wave, lvData_->wave_number), lvData_->wave_number);
}

void EnemyControl::ScheduleWin() {
  // Later checks can find the same beaten field again during the delay; the flag keeps them from
  // scheduling a second win.
  if (!std::exchange(triggerEnd_, true)) After(kWinDelay, [] { Battle().Win(); });
}

}  // namespace sf
