/*
 * Runs two scripted booster lessons inside a battle. TutorialBooster is a machine of eight
 * numbered steps: hub signals, the board's OK button and one timer call Next, and Enter does the
 * work of the step reached. TutotiaLv2Lanscape has no such switch; each panel's button runs a
 * handler that closes its panel and opens the next, with a timer between the third and the fourth.
 * Both wait for EvtGoalGetHIt before they show anything, and record their end under one shared
 * key.
 */
#include "tutorial/story/older/booster_tutorials.h"

#include "battle/commanders/player_control.h"
#include "battle/director/game_manager.h"
#include "battle_ui/hud/bottom_bar.h"
#include "battle_ui/hud/game_ui_manager.h"
#include "engine/platform/store.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "tutorial/overlay/game_ui_tutorial.h"
#include "units/boosters/booster_manager.h"

namespace sf {
namespace {

using enum TutorialName;

// Written as 1 at the last step of either lesson, so one broken off earlier leaves the stored
// value as it was.
constexpr char kBoosterKey[] = "unlockTut3";
constexpr float kSecondsToFight = 3;
constexpr float kSecondsToStep4 = 2;

}  // namespace

// --- TutorialBooster

void TutorialBooster::Awake() {
  GameUITutorial* hub = Hub();
  if (!hub) return;
  // Each hook leads one step on, once; the engine's signals allow a listener to leave while it is being called.
  hub->EvtGoalGetHIt.Connect(this, [this] {
    Hub()->EvtGoalGetHIt.Disconnect(this);
    Next();
  });
  hub->EvtCallBooster.Connect(this, [this] {
    Hub()->EvtCallBooster.Disconnect(this);
    Next();
  });
  hub->EvtUseBooster.Connect(this, [this] {
    Hub()->EvtUseBooster.Disconnect(this);
    // The analytics count the lesson as complete here, at step 4, though steps 5 to 8 still
    // follow.
    Complete(TutBooster);
    Next();
  });
}

void TutorialBooster::Start() { Enter(1); }

// Adds one wherever the lesson stands, so the hooks must come in the order of the steps. From 8 it
// gives min(9, 8) = 8, which runs the last step again.
void TutorialBooster::Next() { Enter(std::min(step_ + 1, 8)); }

void TutorialBooster::Enter(int step) {
  step_ = step;
  GameUITutorial* hub = Hub();
  if (!hub) return;
  switch (step) {
    case 1:
      HideBoard();
      hub->SetMaskOff();
      ShowControl("switch", false);
      ShowControl("pause", false);
      break;
    case 2:
      PauseWithBoard("USE BOOSTER!", "Use Booster to help you out of difficult situations!");
      ShowControl("switch", true);
      Begin(TutBooster);
      break;
    case 3: hub->ShowButtonBooster(); break;
    case 4:
      hub->ShowListBooster();
      GameUIManager::Instance()->botPanel->btnSwicth->interactable = false;
      break;
    case 5:
      GameUIManager::Instance()->botPanel->btnSwicth->interactable = true;
      Battle().ContinueGame();
      hub->SetMaskOff();
      GameUIManager::Instance()->botPanel->HandleButtonSwitch();
      // No button or signal ends this step: after 3 seconds of fighting the timer opens the next
      // board.
      After(kSecondsToFight, [this] { Next(); });
      break;
    case 6: PauseWithBoard("LET'S FIGHT!", "My soldiers! Let's counter the enemy!"); break;
    case 7:
      ShowControl("order_attack", true);
      ShowControl("pause", false);
      hub->SetMaskOff();
      // Connected only now, so an attack order given earlier can't move the lesson on. The battle
      // has stood paused since step 6, and step 8 lets it go on.
      hub->EvtCallAttack.Connect(this, [this] {
        Hub()->EvtCallAttack.Disconnect(this);
        Next();
      });
      hub->ShowButtonAttack();
      break;
    case 8:
      ShowControl("switch", true);
      hub->SetMaskOff();
      Battle().ContinueGame();
      FollowFirst(UnitType::SWORD);
      Prefs().SetInt(kBoosterKey, 1);
      break;
    default: break;
  }
}

// --- TutotiaLv2Lanscape

TutotiaLv2Lanscape::TutotiaLv2Lanscape() {
  // One row for each entry of steps_, in the order shown; the loop below reads a row for every
  // panel, so the two sizes must match.
  const std::pair<const char*, void (TutotiaLv2Lanscape::*)()> panels[] = {
      {"The enemy has broken through! Our soldiers need help.", &TutotiaLv2Lanscape::HandleOnClickStep1},
      {"Boosters are the commander's secret weapons. Each one can turn a battle.",
       &TutotiaLv2Lanscape::HandleOnClickStep2},
      {"Here is one for free: Summon the Elite!", &TutotiaLv2Lanscape::HandleOnCLickStep3},
      {"The elite have arrived. You will find more boosters behind the booster switch.",
       &TutotiaLv2Lanscape::OnClickStep4},
      {"Now strike back: attack!", &TutotiaLv2Lanscape::OnClickStep5},
  };
  for (size_t i = 0; i < steps_.size(); ++i) {
    // The handler is copied into the lambda because the table is gone when the constructor
    // returns, before any tap.
    steps_[i] = AddPanel(Format("lv2_step{0}", i + 1), panels[i].first, [this, handler = panels[i].second] {
      PlayClick();
      (this->*handler)();
    });
  }
}

void TutotiaLv2Lanscape::Awake() {
  GameUITutorial* hub = Hub();
  if (!hub) return;
  hub->EvtGoalGetHIt.Connect(this, [this] {
    Hub()->EvtGoalGetHIt.Disconnect(this);
    Step1();
  });
}

void TutotiaLv2Lanscape::Step1() {
  SwitchPanel(1, {}, steps_[0]);
  Hub()->SetMaskOn();
  Begin(TutBooster);
  SetPlaying(false);
  BlockCamera(true);
}

void TutotiaLv2Lanscape::HandleOnClickStep1() {
  SwitchPanel(2, steps_[0], steps_[1]);
  SetPlaying(false);
  Fire(TutBooster_Step_1);
}

void TutotiaLv2Lanscape::HandleOnClickStep2() {
  SwitchPanel(3, steps_[1], steps_[2]);
  Fire(TutBooster_Step_2);
}

void TutotiaLv2Lanscape::HandleOnCLickStep3() {
  steps_[2]->SetActive(false);
  Hub()->SetMaskOff();
  // This lesson's summon is paid from the player's own boosters, while there are any.
  Powerup& elite = *DataManager::Instance()->Powerup(PowerupName::SummonTheElite);
  // With 2 in stock 1 remains; with 0 the stock stays 0 and the summon below still happens.
  if (elite.Amount() > 0) elite.SetAmount(elite.Amount() - 1);
  BoosterManager::Instance()->SummonTheElite(false);
  ShowControl("switch", true);
  GameUIManager::Instance()->botPanel->btnSwicth->interactable = true;
  SetPlaying(true);
  // No panel is open in between, and step_ stays 3 until Step4 runs.
  After(kSecondsToStep4, [this] { Step4(); });
  Fire(TutBooster_Step_3);
}

void TutotiaLv2Lanscape::Step4() {
  Hub()->SetMaskOn();
  SwitchPanel(4, {}, steps_[3]);
  SetPlaying(false);
}

void TutotiaLv2Lanscape::OnClickStep4() {
  SwitchPanel(5, steps_[3], steps_[4]);
  SetPlaying(false);
  Fire(TutBooster_Step_4);
}

void TutotiaLv2Lanscape::OnClickStep5() {
  Hub()->SetMaskOff();
  steps_[4]->SetActive(false);
  SetPlaying(true);
  ShowControl("order_attack", true);
  PlayerControl::Instance()->SetGlobalOrderAttack(false);
  Prefs().SetInt(kBoosterKey, 1);
  Fire(TutBooster_Step_5);
  Complete(TutBooster);
  // The camera has been locked since Step1, also while the elite fought; it is unlocked before
  // FollowFirst moves it.
  BlockCamera(false);
  FollowFirst(UnitType::SPEAR);
}

}  // namespace sf
