/*
 * Builds the pause menu and carries out the one way out that the player picks. Each choice passes
 * through Choose, which lets the first one in and turns the rest away. Resume, help and quit then
 * let their button bounce and act once the menu is hidden, while retry goes through an advert
 * first. Time is at zero while the menu is open, so each way out must set it going again or leave
 * that to what it calls.
 */
#include "battle_ui/pause/popup_pause.h"

#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle_ui/hud/game_ui_manager.h"
#include "foundation/game_data.h"
#include "foundation/popups/setting_switch.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

constexpr float kPressSeconds = 0.15f;

/// A setting's icon, struck through while it is off, over its switch.
ui::View SettingTile(Setting setting) {
  auto control = ui::Make<SettingSwitch>(setting);
  auto stroke = ui::Icon("hud/off", 96).Hidden(control->IsOn());
  // Refers to the widgets themselves, because the views that hold them are moved into the tile
  // below.
  control->onTap.Connect(stroke.operator->(), [&mark = *stroke.operator->(), &toggle = *control.operator->()] {
    mark.SetActive(!toggle.IsOn());
  });
  // Copied before the return statement, where control is moved away among arguments whose order of
  // evaluation is not fixed.
  const std::string name = control->name;
  return ui::Paper(ui::Stack(ui::Icon("shell/" + name, 88), std::move(stroke)).Size(96),
                   ui::InkText("setting_" + name).TextSize(32).Lines(1), std::move(control))
      .Gap(2)
      .Padding(12, 18, 12, 10)
      .FillWidth();
}

int SelectedLevel() { return PlayerData::Instance()->Level(); }
/// Only a level's first attempt is reported when it is broken off.
bool IsFirstAttempt() { return GameManager::Attempts(SelectedLevel()) == 1; }

void ResumeBattle() {
  // Does nothing when there is no HUD, as this may run after the menu has been hidden.
  if (GameUIManager* hud = GameUIManager::Instance()) hud->ResumeBattle();
}

}  // namespace

ui::View PopupPause::Build() {
  auto settings = ui::Row(SettingTile(Setting::Sound), SettingTile(Setting::Music), SettingTile(Setting::Vibrate));
  auto actions = ui::Grid(
      2,
      ui::Button("hud/help", "pause_help", ui::Blue).FillWidth().Bind(btnHelp_).OnTap(this, &PopupPause::OnHowToPlay),
      ui::Button("hud/retry", "pause_retry", ui::Blue).FillWidth().OnTap(this, &PopupPause::RetryGame),
      ui::Button("icons/home", "pause_quit", ui::Red).FillWidth().Bind(btnQuit_).OnTap(this, &PopupPause::QuitGame),
      ui::Button("icons/play", "pause_resume", ui::Green).FillWidth().Bind(btnResume_).OnTap(this, &PopupPause::Close));
  return ui::Dialog("pause_title", ui::Column(settings.FillWidth(), actions.FillWidth()).Gap(30).Width(900), this,
                    &PopupPause::Close);
}

void PopupPause::Show() {
  BasePopup::Show([] { Time::SetScale(0); });
}

bool PopupPause::Choose() {
  // The exchange returns the old value, so the first caller gets past it and later ones do not.
  // Nothing here resets the flag.
  if (std::exchange(isBlock_, true)) return false;
  PlayClick();
  return true;
}

Task PopupPause::HideAfterPress(Handle<Widget> button, Action hidden) {
  // Real time is needed here: with the time scale at 0, a tween on game time would not move and
  // the wait would not end.
  co_await button->ScaleTo(1.2f, kPressSeconds).Loops(2, LoopMode::Yoyo).RealTime();
  HideThen(std::move(hidden));
}

void PopupPause::Close() {
  if (Choose()) HideAfterPress(btnResume_, ResumeBattle);
}

void PopupPause::RetryGame() {
  if (!Choose()) return;
  // Time stands through the advert, so that the abandoned battle cannot be lost meanwhile.
  Time::SetScale(0);
  AdsManager::Instance()->ShowInter(Guarded(this, [this] {
    // Reported ahead of LoadScene, while the attempt being given up is still the current one.
    if (IsFirstAttempt()) GlobalEventManager::Instance()->OnRetryLevel(SelectedLevel());
    LoadScene(Const::SCENE_GAME);
    Hide();
  }));
}

void PopupPause::QuitGame() {
  if (!Choose()) return;
  // Reported at the tap, without waiting for the bounce or the hiding.
  if (IsFirstAttempt()) GlobalEventManager::Instance()->OnQuitLevel(SelectedLevel());
  HideAfterPress(btnQuit_, [] {
    PlayerData::Instance()->x2Speed = false;
    // The time scale is global, so the zero set by Show would otherwise be carried into the next
    // scene.
    Time::SetScale(1);
    AdsManager::Instance()->ShowInter();
    LoadScene(IsStoryBattle() ? Const::SCENE_SELECTLEVEL : Const::SCENE_HOME);
  });
}

void PopupPause::OnHowToPlay() {
  if (!Choose()) return;
  HideAfterPress(btnHelp_, [] {
    ResumeBattle();
    // The manager is checked first because Battle() is of use only while there is one. A decided
    // battle gets no instructions.
    if (GameManager::Instance() && !Battle().IsOver()) BattleEvents().EvtShowHowToPlay();
  });
}

}  // namespace sf
