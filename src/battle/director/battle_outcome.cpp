// How a battle ends.

#include "battle/camera/screen_mngr.h"
#include "battle/director/battle_kind.h"
#include "battle/director/battle_reports.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/storage/keys.h"

namespace sf {
namespace {

// Game seconds from the result to its popup.
constexpr float kWinDelay = 4;
constexpr float kLoseDelay = 3;
constexpr float kTieDelay = 1;

constexpr int kFireworksOrder = 1400;

/// The boosters that the showpiece battle lends the player.
constexpr std::array kLentBoosters{
    PowerupName::SwordmanRage,  PowerupName::ArcherRain, PowerupName::SpearmanMadness, PowerupName::MageOverpowered,
    PowerupName::GiantStrength, PowerupName::HealAll,    PowerupName::SummonTheElite};

/// Winning one of the first two levels for the first time ends its tutorial, however far that has come.
void CompleteTutorialOf(const Level& level) {
  // With a highest level of 1, winning level 2 passes, while replaying level 1 stops here.
  if (level.id != PlayerData::Instance()->HighestLevel() + 1) return;
  if (level.id == 1 && !Prefs().HasKey("TUTORIAL_GAMEPLAY")) BattleEvents().EvtTutorialGameplayComplete();
  if (level.id == 2 && !Prefs().HasKey("TUTORIAL_RETREAT")) BattleEvents().EvtTutorialRetreatComplete();
}

/// The showpiece is there to be lost: the story goes on, and the campaign begins from nothing.
void LeaveShowpiece(GameManager& battle) {
  GlobalSetting::Instance()->SetMode(PLAY_MODE::PVE);
  GlobalSetting::Instance()->SetStatus(PLAYER_STATUS::PLAYING_STORY);
  EffectUIManager::Instance()->AnimOut(Guarded(&battle, [] { BattleEvents().EvtShowStory(2); }));
  // The lent boosters are taken back only the first time. The key is written at the end of this
  // function, so a later showpiece leaves the player's own boosters alone.
  if (!Prefs().HasKey(Sync::FIRSTTIMEOPPEN)) {
    for (PowerupName booster : kLentBoosters) DataManager::Instance()->Powerup(booster)->SetAmount(0);
  }
  PlayerData::Instance()->SetLevel(0);
  PlayerData::Instance()->SetHighestLevel(0);
  Prefs().SetInt(Sync::FIRSTTIMEOPPEN, 1);
}

}  // namespace

// The first result stands. Later calls return false, and Win, Lose and Tie then skip their camera
// moves and reports, so a statue that falls after time has run out changes nothing.
bool GameManager::Decide(GameResult result, float secondsToPopup) {
  if (IsOver()) return false;
  // The result is set before EvtGameOver is raised, so that its listeners already find the battle
  // decided.
  gameResult = result;
  isPlaying = false;
  After(secondsToPopup, [this] { ShowResult(); });
  BattleEvents().EvtGameOver(result);
  return true;
}

void GameManager::Win() {
  if (!Decide(GameResult::WIN, kWinDelay)) return;
  Log::Info("Win");
  // The camera shows what decided the battle: the enemy's statue where there was one to destroy,
  // or the player's own where holding out was enough.
  if (level.HasEnemyStatue() && !level.IsSurvival()) {
    ScreenMngr::Instance()->MoveToEnemyGoal();
  } else {
    ScreenMngr::Instance()->MoveToMyGoal();
    SoundManager::Instance()->PlaySfxNoRewind("battle/survival_victory");
  }
  Camera::Instance()->Add<Particles>("fx/fireworks")->order = kFireworksOrder;

  // Both this and ReportWin compare the level with HighestLevel() + 1, so the highest level must
  // not be raised before they have run.
  if (IsStoryBattle()) CompleteTutorialOf(level);
  if (IsEndlessBattle()) {
    Achievement::Instance()->SetAchivement(TypeMisson::DailyPassCampaigns);
  }
  ReportWin(*this);
}

void GameManager::Lose() {
  if (!Decide(GameResult::LOSE, kLoseDelay)) return;
  ScreenMngr::Instance()->MoveToMyGoal();
  ReportLoss(*this);
}

void GameManager::Tie() {
  // A tie moves the camera but sends no report.
  if (Decide(GameResult::TIE, kTieDelay)) ScreenMngr::Instance()->MoveToMyGoal();
}

// Runs when the delay set by Decide is over. A tie shares the sound of defeat, and a lost
// showpiece goes on to the story instead of the result popup.
void GameManager::ShowResult() {
  SoundManager::Instance()->PlaySfxRewind(gameResult == GameResult::WIN ? "battle/victory" : "battle/defeat");
  if (gameResult == GameResult::LOSE && IsShowpiece()) {
    return LeaveShowpiece(*this);
  }
  BattleEvents().EvtShowResult(gameResult);
}

}  // namespace sf
