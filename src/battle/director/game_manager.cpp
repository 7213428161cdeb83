/*
 * Takes a battle from the scene's start to its first notice. Awake gives both sides their
 * commanders; PlayGame then counts the attempt and goes on to PreparePlayGame, either at once or
 * when an interstitial hands control back. The preparation fills `level` and the clock values
 * first, because the commanders and the field are set up from them, and a second later OnPlayGame
 * announces the start. OnSweepEnded stands apart from this chain and decides which help and offers
 * open the player's turn.
 */
#include "battle/director/game_manager.h"

#include "battle/ai/enemy_control.h"
#include "battle/camera/screen_mngr.h"
#include "battle/commanders/player_control.h"
#include "battle/director/battle_kind.h"
#include "battle/director/battle_reports.h"
#include "battle/director/field_layout.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/level_choice.h"
#include "battle/scenery/background.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/store.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/storage/keys.h"
#include "online/ads/ads_manager.h"

namespace sf {
namespace {

std::string AttemptsKey(int levelIndex) { return fmt::format("Attempts_Level_{}", levelIndex); }

/// Every other battle may open with an interstitial, unless it is against a player, endless, or paid for by an advert.
bool OpensWithAdvert() {
  return AppConfig::Instance()->SPAM_ADS() && Random::Range(0, 2) == 0 &&
         Prefs().GetInt(Const::WATCH_VIDEO_CONFIRM) == 0 && !IsPvpBattle() && !IsEndlessBattle();
}

// Rush hour is asked first, so it wins if a level should count as survival too.
MusicType MusicFor(const Level& level) {
  if (level.IsRushHour()) return MusicType::RushHour;
  return level.IsSurvival() ? MusicType::Survival : MusicType::Combat;
}

}  // namespace

GameManager::GameManager() : playerUnit(Add<UnitManager>(false)), enemyUnit(Add<UnitManager>(true)) {}

int GameManager::Attempts(int levelIndex) { return Prefs().GetInt(AttemptsKey(levelIndex)); }

void GameManager::Awake() {
  // Both must be set before the first frame: UnitManager::Update reads its commander's order
  // without a null check.
  playerUnit->commander = PlayerControl::Instance();
  enemyUnit->commander = EnemyControl::Instance();
  ApplySpeed();
  GlobalSetting::Instance()->EvtCounttime.Connect(this, &GameManager::HandleTimeChange);
}

void GameManager::PlayGame() {
  const PlayerData& profile = *PlayerData::Instance();
  EffectUIManager& overlay = *EffectUIManager::Instance();
  AdsManager& ads = *AdsManager::Instance();

  overlay.hUDManager->SetActive(false);
  ReportBattleStart();
  // Replaying an older level leaves its count alone. The count goes up before anything is laid
  // out, so a first attempt reads 1 and not 0.
  if (profile.Level() == profile.HighestLevel()) {
    Prefs().SetInt(AttemptsKey(profile.Level()), Attempts(profile.Level()) + 1);
  }
  // With levelShowBanner at 5, the banner appears once the highest level is 4.
  if (profile.HighestLevel() >= AppConfig::Instance()->levelShowBanner - 1) ads.ShowBanner(true);

  if (OpensWithAdvert()) {
    // Nothing is on the field yet, so time need not be stopped for it.
    overlay.AnimOut();
    // Until this callback runs, `isPlaying` stays false and `level` keeps its default values.
    ads.ShowInter(Guarded(this, &GameManager::PreparePlayGame));
  } else {
    PreparePlayGame();
  }
}

Task GameManager::PreparePlayGame() {
  EffectUIManager::Instance()->AnimIn();
  const Level* chosen = ChooseLevel();
  // Leaving here keeps `isPlaying` false, and neither commander is set up.
  if (!chosen) {
    Log::Warning("There is no level for this kind of battle; returning home");
    LoadScene(Const::SCENE_HOME);
    co_return;
  }
  Log::Info("Play level {}", PlayerData::Instance()->Level());
  // A copy, so the battle no longer depends on the place that the pointer leads to.
  level = *chosen;
  // The cast drops any fraction: 12.7 seconds of peace become 12.
  peaceTime = static_cast<int>(level.enemy_freeze_time);
  // A level time of zero or less means a battle without a clock, marked by -1.
  remainTime = level.time > 0 ? level.time : kNoClock;
  Background::SetTheme(level.map_id);
  BattleEvents().EvtLevelChosen();
  if (IsOpeningShowpiece()) {
    BattleEvents().EvtShowStory(1);
    ReportShowpieceStart();
  }

  ScreenMngr::Instance()->ActiveScreen();
  isPlaying = true;
  playerUnit->commander->Setup(level);
  enemyUnit->commander->Setup(level);
  // The statues and archers must stand before PostBaseArchers can settle which of the archers
  // show.
  SetupMap(*this);
  PostBaseArchers();
  // Real time, so the battle's speed setting does not change this wait.
  co_await RealSeconds(1);
  OnPlayGame();
}

void GameManager::OnPlayGame() {
  BattleEvents().EvtGameStart();
  const bool isSiege = level.IsSurvival() || level.type == LevelType::kRushHour2;
  const bool isTimedDuel = level.type == LevelType::kPvp &&
                           (IsStatus(PLAYER_STATUS::PLAYING_CONQUER) || IsStatus(PLAYER_STATUS::PLAYING_PVP));
  // A kRushHour2 level whose enemy is DEBUG_LAZY fails this test and the next, and so starts
  // without a notice.
  if (isSiege && EnemyControl::Instance()->aiType != AIType::DEBUG_LAZY) {
    BattleEvents().EvtNotice(NOTICE_TYPE::TIME_ATTACK, peaceTime);
  } else if (level.type == LevelType::kRushHour || isTimedDuel) {
    BattleEvents().EvtNotice(NOTICE_TYPE::TIME_END, level.time);
  }
  SoundManager::Instance()->PlayHomeMusic(MusicFor(level));
}

// A story battle gets its message, an endless one the message and the offer, a challenge the
// advantage check and then the offer. A battle of another kind gets none of these.
void GameManager::OnSweepEnded() const {
  GlobalSetting::Instance()->EvtChangeScene(GAME_SCREEN::GAME);
  BattleEvents().EvtSweepEnded();
  if (IsStoryBattle() || IsEndlessBattle()) ShowHelp();
  // Elsewhere this waits for the level's message to close, but a challenge has none.
  if (IsChallengeBattle()) PlayerControl::Instance()->CheckAdvantage();
  if (IsChallengeBattle() || IsEndlessBattle()) BattleEvents().EvtOfferAdvantage();
}

// Endless battles share one text; elsewhere the level's id picks it, so id 3 reads
// "game_conversation_level_3".
void GameManager::ShowHelp() const {
  const bool isEndless = IsEndlessBattle();
  BattleEvents().EvtLevelMessage(
      GameLanguage::Get(isEndless ? "notice_campaign_goal" : fmt::format("game_conversation_level_{}", level.id)));
}

}  // namespace sf
