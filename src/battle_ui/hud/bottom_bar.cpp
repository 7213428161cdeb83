/*
 * Lays out the bottom of the HUD and swaps its tray between the train bar and the boosters. The
 * booster tray is built here, while the train bar arrives through Host, which must run before any
 * switching because `unitLayout` is empty until then. A tap goes through HandleButtonSwitch, which
 * checks the lock; ShowBoosters makes the swap without that check.
 */
#include "battle_ui/hud/bottom_bar.h"

#include "battle/camera/screen_mngr.h"
#include "battle/controls/army_controls.h"
#include "battle/controls/order_buttons.h"
#include "battle/director/game_event_manager.h"
#include "engine/platform/store.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/replay_tween.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "units/boosters/booster_controler.h"

namespace sf {
namespace {

/// The level that teaches boosters.
constexpr int kBoosterLevel = 3;
/// Wide enough for seven boosters, and a glimpse of an eighth.
constexpr float kBoosterTrayWidth = 1050;
constexpr Color kLockedGrey{0.5f, 0.5f, 0.5f};

// With the booster level at 3, a highest level of 0 or 1 makes a new player and 2 no longer does.
bool IsNewPlayer() { return PlayerData::Instance()->HighestLevel() < kBoosterLevel - 1; }
// Progress or the saved key is enough to open the boosters.
bool BoostersAreLocked() { return IsNewPlayer() && !Prefs().HasKey("TUTORIAL_BOOSTER"); }

}  // namespace

BottomBar::BottomBar() {
  size = {kFill, 220};
  Append(ui::Make<CommandButton>(ui::Gold, Image(), "")
             .Name("switch")
             .Width(220)
             .At(kBottomLeft, {20, -12})
             .Bind(btnSwicth)
             .Bind(iconBtnSwitch_)
             .Bind(caption_)
             .Holding(ui::Icon("icons/lock", 60).CenterAt(kTopRight, {-18, 12}).Bind(lock_),
                      ui::Pulsing(ui::Icon("hud/hourglass", 76), 1.15f)
                          .Name("boosterClock")
                          .CenterAt(kTopRight, {-18, 8})
                          .Bind(clock_)
                          .Hidden())
             .OnTap(this, &BottomBar::HandleButtonSwitch));

  auto boosters = ui::Make<BoosterControler>();
  boosters->EvtClock.Connect(this, [this](bool isRunning) { clock_->SetActive(isRunning); });
  Append(Tray(std::move(boosters).Margin(0, 6, 0, 8)).Width(kBoosterTrayWidth).Bind(boosterLayout).Hidden());
}

void BottomBar::Host(Widget& trainBar, Widget& orderBar) {
  trainBar.SetParent(this);
  orderBar.SetParent(this);
  unitLayout = &trainBar;
  // Sets visibility, icon and caption together, so the bar starts with the train buttons and a
  // switch that matches.
  ShowBoosters(false);
}

void BottomBar::Update() {
  const bool isLocked = BoostersAreLocked();
  btnSwicth->ignoresTouches = ScreenMngr::Instance()->IsSweeping();
  // Lock and clock share a corner of the button, so a running clock takes the lock's place.
  lock_->SetActive(isLocked && !clock_->IsActive());
  btnSwicth->color = iconBtnSwitch_->color = isLocked ? kLockedGrey : kWhite;
}

void BottomBar::HandleButtonSwitch() {
  SoundManager::Instance()->PlayUIButtonClick();
  if (BoostersAreLocked()) {
    return EffectUIManager::Instance()->SpawnMess(
        Format("{0} {1}", GameLanguage::Get("txt_unlock_at_level"), kBoosterLevel));
  }
  // The train bar's visibility serves as the tray's state: if it is shown, this passes true and
  // the boosters replace it.
  ShowBoosters(unitLayout->IsActive());
  // Raised only on the turn to the boosters, not on the way back.
  if (boosterLayout->IsActive()) BattleEvents().EvtCallBooster();
}

void BottomBar::HandleButtonSwitchTutorial() {
  // Goes by progress alone, so the saved key makes no difference here. Unlike a tap, this way does
  // not raise EvtCallBooster.
  if (!IsNewPlayer()) return;
  ShowBoosters(true);
  SoundManager::Instance()->PlayUIButtonClick();
}

void BottomBar::ShowBoosters(bool isShown) {
  unitLayout->SetActive(!isShown);
  boosterLayout->SetActive(isShown);
  iconBtnSwitch_->image = isShown ? "hud/troops" : "hud/boosters";
  caption_->SetKey(isShown ? "hud_troops" : "hud_boosters");
}

}  // namespace sf
