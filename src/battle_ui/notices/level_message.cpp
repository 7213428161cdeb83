/*
 * Shows the captain's message at a level and, once it is answered, takes the steps that set the
 * battle going. Both ways of showing end in the base's Show, and the tap comes back through
 * OnAnswer to OnClickMessInGame. That resumes the battle at once, waits for the button's bounce,
 * then hides the panel, checks for advantages, runs the caller's callback and lastly starts a
 * tutorial if one is due.
 */
#include "battle_ui/notices/level_message.h"

#include "battle/camera/screen_mngr.h"
#include "battle/commanders/player_control.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle_ui/hud/game_ui_manager.h"
#include "battle_ui/offers/support_offers.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

constexpr Speaker kCaptain{UnitType::SWORD, UnitSkin::GOLD};
constexpr float kPressSeconds = 0.15f;
constexpr float kTutorialDelay = 1;

std::string Title() {
  if (IsStoryBattle()) return GameLanguage::Get(Format("level_name_{0}", Battle().level.id));
  if (!IsEndlessBattle()) return GameLanguage::Get("notice_title");
  // The title names the stage now being fought: with a highest endless level of 4 it says 5.
  return GameLanguage::Get("hud_stage", PlayerData::Instance()->HighestEndlessLevel() + 1);
}

}  // namespace

void LevelMessage::Awake() { BattleEvents().EvtLevelMessage.Connect(this, &LevelMessage::ShowLevelMessage); }

void LevelMessage::ShowLevelMessage(std::string message) { Show(kCaptain, Title(), std::move(message)); }

void LevelMessage::ShowNoticeSupportLevel(std::string message, Action callback) {
  callBack_ = std::move(callback);
  Show(kCaptain, Title(), std::move(message), Prefs().HasKey("TUTORIAL_GAMEPLAY"));
}

Task LevelMessage::OnClickMessInGame() {
  GlobalEventManager::Instance()->Send("level_understood");
  GameUIManager::Instance()->ResumeBattle();
  if (IsEndlessBattle()) ScreenMngr::Instance()->PlusSize();

  button_->ScaleTo(1.1f, kPressSeconds).Loops(2, LoopMode::Yoyo).RealTime();
  // The button swells and shrinks in 0.3 seconds; the panel goes after the first half, when it is
  // largest.
  co_await RealSeconds(kPressSeconds);
  HideLevelMessage();
  StartTutorial();
}

void LevelMessage::HideLevelMessage() {
  PlayerControl::Instance()->CheckAdvantage();
  Hide();
  // The exchange gives false the first time and true after that, so a later message of this object
  // does not ask for the advantages again.
  if (!std::exchange(isShowInstant_, true)) GameUIManager::Instance()->instantObj->CheckPlayerMoreAdvantages();
  // Emptied before it runs, so that it is called once and may itself show a message with a new
  // callback.
  if (const Action callback = std::exchange(callBack_, {})) callback();
}

void LevelMessage::StartTutorial() {
  const int levelId = Battle().level.id;
  // Replays get no tutorial: with a highest level of 1, level 2 passes and level 1 does not.
  if (levelId != PlayerData::Instance()->HighestLevel() + 1) return;
  if (levelId == 1 && !Prefs().HasKey("TUTORIAL_GAMEPLAY")) {
    After(kTutorialDelay, [] { BattleEvents().EvtTutorialGameplayStart(); });
  } else if (levelId == 2 && !Prefs().HasKey("TUTORIAL_RETREAT") && IsStoryBattle()) {
    BattleEvents().EvtTutorialRetreatStart();
  }
}

}  // namespace sf
