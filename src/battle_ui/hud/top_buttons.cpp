/*
 * Builds the row of buttons once, from the mode and status found at construction; later only the
 * speed button changes its face. TopButtonsFor settles what a kind of battle may have, and the
 * constructor narrows that by the player's progress. Pausing and quitting do nothing once the
 * battle is over.
 */
#include "battle_ui/hud/top_buttons.h"

#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle_ui/pause/popup_pause.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/popups/popup_notification_warning.h"

namespace sf {
namespace {

ui::ViewOf<ChunkyButton> Square(std::string name, ui::View face, ui::Hue hue = ui::Blue) {
  return ui::Make<ChunkyButton>(hue)
      .Name(std::move(name))
      .Holding(std::move(face))
      .MinSize(0)
      .Size(104, 108)
      .Padding(6, 6, 6, 14);
}

bool IsFirstBattle() {
  const PlayerData& profile = *PlayerData::Instance();
  // All four must hold, so a single saved win or any progress is enough to bring the pause button.
  return profile.Level() == 0 && profile.Level_Difficult == 0 && !Prefs().HasKey("FIRST_WIN") && !IsEndlessBattle();
}

}  // namespace

TopButtonSet TopButtonsFor(PLAY_MODE mode, PLAYER_STATUS status) {
  using enum PLAYER_STATUS;
  // The mode is tested before the status, so a special level has no buttons and PVP only quit,
  // whatever the status says.
  if (mode == PLAY_MODE::SPECIAL_LEVEL) return {};
  if (mode == PLAY_MODE::PVP) return {.quit = true};
  if (status == PLAYING_STORY || status == PLAYING_ENDLESS) return {.pause = true, .doubleSpeed = true, .help = true};
  // Every other battle can be given up, and the two daily kinds can also be sped up.
  return {.quit = true, .doubleSpeed = status == PLAYING_DAILY_COMBAT || status == PLAYING_DAILY_SURVIVAL};
}

TopButtons::TopButtons() {
  const GlobalSetting& game = *GlobalSetting::Instance();
  const TopButtonSet shown = TopButtonsFor(game.MODE, game.STATUS);
  flow = Flow::Row;
  gap = 12;
  // Help needs both a battle that offers it and the saved key.
  Append(Square("help", ui::Icon("hud/help", 62))
             .Hidden(!shown.help || !Prefs().HasKey(Sync::FIRSTTIMEOPPEN))
             .OnTap(this, [] {
               PlayClick();
               Battle().ShowHelp();
             }));
  Append(Square("speed", ui::Value().TextSize(46).Lines(1).Bind(tvBtnSuport_))
             .Bind(btnSuport_)
             .Hidden(!shown.doubleSpeed)
             .OnTap(this, [] {
               PlayClick();
               Battle().OnClickWacthVideoX2Speed();
             }));
  Append(Square("pause", ui::Icon("hud/pause", 62))
             .Bind(buttonPause)
             .Hidden(!shown.pause || IsFirstBattle())
             .OnTap(this, &TopButtons::ShowPausePopup));
  Append(
      Square("quit", ui::Icon("hud/surrender", 68), ui::Red).Hidden(!shown.quit).OnTap(this, &TopButtons::OnQuitClick));
  // EvtSpeedChanged is not connected until Awake, so the label and colour get their first values
  // here.
  ShowSpeed();
  // With a highest level of 0 or 1, a story battle hides the whole row, whatever was decided for
  // the single buttons.
  SetActive(PlayerData::Instance()->HighestLevel() > 1 || !IsStoryBattle());
}

void TopButtons::Awake() {
  BattleEvents().EvtSpeedChanged.Connect(this, &TopButtons::ShowSpeed);
  BattleEvents().EvtGameOver.Connect(this, [this] {
    // A question left open would otherwise stay on screen after the battle has ended. The handle
    // is empty if nobody has asked to quit.
    if (question_) question_->Hide();
  });
}

void TopButtons::ShowSpeed() {
  // The label tells what a tap would bring.
  const bool isFast = PlayerData::Instance()->x2Speed;
  tvBtnSuport_->SetText(isFast ? "1X" : "2X");
  btnSuport_->SetHue(isFast ? ui::Gold : ui::Blue);
}

void TopButtons::ShowPausePopup() {
  if (Battle().IsOver()) return;
  PopupPause::Instance()->Show();
  SoundManager::Instance()->PlayUIButtonClick();
}

void TopButtons::OnQuitClick() {
  if (Battle().IsOver()) return;
  PlayClick();
  const auto giveUp = [] {
    // The battle goes on behind the question and may be decided before the player answers, so the
    // check at the tap is not enough.
    if (Battle().IsOver()) return;
    Battle().Lose();
    SoundManager::Instance()->PlaySfxNoRewind("battle/quit");
  };
  PopupNotificationWarning* question = PopupNotificationWarning::Instance();
  question->Show(GameLanguage::Get("warning_title"), GameLanguage::Get("warning_quit_game"), {}, Guarded(this, giveUp));
  // Kept so that the end of the battle can close the question.
  question_ = question;
}

}  // namespace sf
