/*
 * Teaches the first battle in two ways: call miners, train eight swordsmen, attack. TutorialMiner
 * is a step machine in Enter, moved on by OK, by taps on the train buttons and by units that
 * spawn; taps lead out of the paused steps and spawns close the running ones.
 * TutorialLevel1Lanscape chains panel handlers instead, presses the train buttons itself, waits on
 * spawn counts and timers between panels, and freezes the units while a panel stands open. Both
 * reach FinishFirstBattle at the attack order.
 */
#include "tutorial/story/older/first_battle_tutorials.h"

#include "battle/commanders/player_control.h"
#include "battle/controls/order_buttons.h"
#include "battle/controls/train_button.h"
#include "battle/director/game_manager.h"
#include "battle_ui/hud/game_ui_manager.h"
#include "engine/platform/store.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/storage/keys.h"
#include "tutorial/overlay/game_ui_tutorial.h"
#include "tutorial/overlay/pointing_hand.h"
#include "tutorial/overlay/spotlight.h"

namespace sf {
namespace {

using enum UnitType;
using enum TutorialName;

constexpr int kMinersToCall = 4;
constexpr int kSwordsmenToCall = 8;
constexpr Color kGreyedOut = Color::Hex(0x999999);

TrainButton* TrainButtonOf(UnitType type) {
  GameUIManager* hud = GameUIManager::Instance();
  return hud ? hud->Find<TrainButton>(Format("train_{0}", NameOf(type))) : nullptr;
}

Button* OrderButton(GlobalOrder order) {
  ArmyOrderButtons* buttons = ArmyOrderButtons::Instance();
  return buttons ? &buttons->ButtonOf(order) : nullptr;
}

void SetOrderOpen(GlobalOrder order, bool isOpen) {
  if (Button* button = OrderButton(order)) button->interactable = isOpen;
}

// Both lessons call this once the attack is ordered, so a battle left before then isn't marked as
// done.
void FinishFirstBattle() {
  Prefs().SetInt("unlockTut1", 1);
  Prefs().SetInt(Sync::FIRSTTIMEOPPEN, 1);
}

}  // namespace

// --- TutorialMiner

void TutorialMiner::Awake() {
  GameUITutorial* hub = Hub();
  if (!hub) return;
  // The hub test above also covers the handlers: they use Hub() unchecked and are connected only
  // when there is one.
  hub->EvtSpawnUnit.Connect(this, &TutorialMiner::OnSpawn);
  // The board counts the taps themselves, which come also in a pause, before any unit does.
  for (UnitType type : {MINER, SWORD}) {
    if (TrainButton* button = TrainButtonOf(type)) button->onTap.Connect(this, [this, type] { OnTrainTap(type); });
  }
}

void TutorialMiner::Start() {
  for (UnitType type : {MINER, SWORD}) dictCountClickTrain_[type] = dictCountUnit_[type] = 0;
  Enter(1);
}

// Boards stand at steps 1, 4 and 7, so OK leads to 2, 5 and 8, where a control is pointed out.
void TutorialMiner::OnOk() { Enter(step_ + 1); }

void TutorialMiner::Enter(int step) {
  step_ = step;
  GameUITutorial* hub = Hub();
  if (!hub) return;
  switch (step) {
    case 1:
      PauseWithBoard("MINE YOUR GOLD!", "You need to mine Gold right now!\nLet's call 4 Miners!");
      ShowControl("pause", false);
      Begin(TutMiner);
      break;
    case 2: hub->ShowButtonMiner(); break;
    case 3:
      hub->SetMaskOff();
      Battle().ContinueGame();
      break;
    case 4:
      PauseWithBoard("TRAIN YOUR TROOPS!", "Now use Gold to train your own troops to protect your empire!!");
      Complete(TutMiner);
      Begin(TutTroop);
      break;
    case 5: hub->ShowButtonSword(); break;
    case 6:
      hub->SetMaskOff();
      Battle().ContinueGame();
      break;
    case 7:
      // Undoes the lock that OnTrainTap sets at the fourth miner tap.
      if (TrainButton* miner = TrainButtonOf(MINER)) miner->interactable = true;
      PauseWithBoard("LET'S FIGHT!", "Your army is getting stronger, attack your enemy now!");
      Complete(TutTroop);
      Begin(TutAttack);
      break;
    case 8:
      hub->ShowButtonAttack();
      hub->EvtCallAttack.Connect(this, &TutorialMiner::OnAttack);
      break;
    case 9:
      hub->EvtCallAttack.Disconnect(this);
      FollowFirst(SWORD);
      Complete(TutAttack);
      hub->SetMaskOff();
      Battle().ContinueGame();
      FinishFirstBattle();
      break;
    default: break;
  }
}

// Counts taps, which run ahead of the units. The first miner tap leaves step 2; the fourth hides
// the hand and locks the button, so that no fifth miner is called while the last are still to
// come. Step 4 waits for the spawns, not for this count.
void TutorialMiner::OnTrainTap(UnitType type) {
  const int taps = ++dictCountClickTrain_[type];
  if (type == MINER && step_ == 2 && taps == 1) Enter(3);
  if (type == SWORD && step_ == 5) Enter(6);
  if (type == MINER && taps == kMinersToCall) {
    Hub()->Mask().Hand().Hide();
    if (TrainButton* miner = TrainButtonOf(MINER)) miner->interactable = false;
  }
  if (type == SWORD && taps == kSwordsmenToCall) Hub()->Mask().Hand().Hide();
}

// The equalities hold for one spawn each: the fourth miner opens step 4 and the eighth swordsman
// step 7, and later units change nothing. The second swordsman only moves the camera.
void TutorialMiner::OnSpawn(UnitType type) {
  const int spawned = ++dictCountUnit_[type];
  if (type == MINER && spawned == kMinersToCall && step_ == 3) Enter(4);
  if (type == SWORD && spawned == 2) FollowFirst(SWORD);
  if (type == SWORD && spawned == kSwordsmenToCall && step_ == 6) Enter(7);
}

void TutorialMiner::OnAttack() {
  if (step_ == 8) Enter(9);
}

// --- TutorialLevel1Lanscape

TutorialLevel1Lanscape::TutorialLevel1Lanscape() {
  // Seven rows for the seven entries of steps_, in order. The texts of the second and fourth rows
  // are written anew by OnClickStep2 and HandeleOnClickStep4 with the count so far, so a change of
  // wording belongs in both places.
  const std::pair<const char*, void (TutorialLevel1Lanscape::*)()> panels[] = {
      {"Your miners dig the gold that pays for everything. Let's call two more!",
       &TutorialLevel1Lanscape::OnClickOkStep1},
      {"Tap to call a miner. Miners: 2", &TutorialLevel1Lanscape::OnClickStep2},
      {"Gold is coming in. Time to train soldiers to guard the miners!", &TutorialLevel1Lanscape::HandeleOnclickStep3},
      {"Tap to train a swordsman. Swordsmen: 0/8", &TutorialLevel1Lanscape::HandeleOnClickStep4},
      {"Your army is ready. The enemy statue stands at the far end of the field.",
       &TutorialLevel1Lanscape::HandleButtonStep5},
      {"Give the order: attack!", &TutorialLevel1Lanscape::HandleButtonStep6},
      {"Topple the enemy's statue to win the battle. Good luck, commander!",
       &TutorialLevel1Lanscape::HandleOnClickStep7},
  };
  for (size_t i = 0; i < steps_.size(); ++i) {
    steps_[i] = AddPanel(Format("step{0}", i + 1), panels[i].first, [this, handler = panels[i].second] {
      PlayClick();
      (this->*handler)();
    });
  }
}

void TutorialLevel1Lanscape::Awake() {
  if (GameUITutorial* hub = Hub()) hub->EvtSpawnUnit.Connect(this, &TutorialLevel1Lanscape::OnSpawn);
}

// Sets the field for panel 1: the sword button hidden, the three orders locked, units and camera
// held. The counts start at zero here, so units spawned earlier aren't counted.
void TutorialLevel1Lanscape::Start() {
  click_ = 0;
  if (GameUITutorial* hub = Hub()) hub->SetMaskOn();
  dictCountUnit_[MINER] = dictCountUnit_[SWORD] = 0;
  SwitchPanel(1, steps_[1], steps_[0]);
  ShowControl("train_SWORD", false);
  if (Button* defend = OrderButton(GlobalOrder::DEFEND)) {
    defend->interactable = false;
    defend->color = kGreyedOut;
  }
  SetOrderOpen(GlobalOrder::RETREAT, false);
  SetOrderOpen(GlobalOrder::ATTACK, false);
  Battle().StopUnitAction();
  BlockCamera(true);
  Begin(TutMiner);
}

// Stands in for the player's tap. The panels count these presses, while OnSpawn counts the units
// that come of them.
void TutorialLevel1Lanscape::Press(UnitType type) {
  if (TrainButton* button = TrainButtonOf(type)) button->OnClick();
}

void TutorialLevel1Lanscape::OnClickOkStep1() {
  SwitchPanel(2, steps_[0], steps_[1]);
  ShowControl("train_MINER", true);
  Battle().StopUnitAction();
  Fire(TutMiner_Step_1);
}

void TutorialLevel1Lanscape::OnClickStep2() {
  Press(MINER);
  Label& counter = *steps_[1]->Find<Label>();
  // The text starts at 2 miners: the first press makes click_ 1 and shows 3, the second makes it
  // 2, shows 4 and closes the panel.
  if (++click_ < 2) return counter.SetText("Tap to call a miner. Miners: 3");
  counter.SetText("Tap to call a miner. Miners: 4");
  steps_[1]->SetActive(false);
  if (GameUITutorial* hub = Hub()) hub->SetMaskOff();
  // HandeleOnClickStep4 counts the swordsmen with the same field and needs it at zero.
  click_ = 0;
  Battle().StartUnitAction();
  BlockCamera(false);
  Fire(TutMiner_Step_2);
}

// Opens the next panel by timer: 9 seconds after the second miner and 14.5 after the eighth
// swordsman, each matched by equality and so set once.
void TutorialLevel1Lanscape::OnSpawn(UnitType type) {
  const int spawned = ++dictCountUnit_[type];
  if (type == SWORD) FollowFirst(SWORD);
  if (type == SWORD && spawned == kSwordsmenToCall) After(14.5f, [this] { SuportSpawnSwond(); });
  if (type == MINER && spawned == 2) After(9, [this] { SuportSpawnMiner(); });
}

void TutorialLevel1Lanscape::SuportSpawnMiner() {
  SwitchPanel(3, {}, steps_[2]);
  if (GameUITutorial* hub = Hub()) hub->SetMaskOn();
  Battle().StopUnitAction();
  BlockCamera(true);
  ShowControl("train_SWORD", true);
  Complete(TutMiner);
  Begin(TutTroop);
}

void TutorialLevel1Lanscape::HandeleOnclickStep3() {
  SwitchPanel(4, steps_[2], steps_[3]);
  Battle().StopUnitAction();
  Fire(TutTroop_Step_1);
}

void TutorialLevel1Lanscape::HandeleOnClickStep4() {
  Press(SWORD);
  steps_[3]->Find<Label>()->SetText(Format("Tap to train a swordsman. Swordsmen: {0}/8", ++click_));
  if (click_ < kSwordsmenToCall) return;
  steps_[3]->SetActive(false);
  if (GameUITutorial* hub = Hub()) hub->SetMaskOff();
  Battle().StartUnitAction();
  BlockCamera(false);
  Fire(TutTroop_Step_2);
  Complete(TutTroop);
}

void TutorialLevel1Lanscape::SuportSpawnSwond() {
  Battle().StopUnitAction();
  BlockCamera(true);
  if (GameUITutorial* hub = Hub()) hub->SetMaskOn();
  ShowControl("order_attack", true);
  SwitchPanel(5, {}, steps_[4]);
  Fire(TutAttack_Step_1);
  Begin(TutAttack_Step_1);
}

void TutorialLevel1Lanscape::HandleButtonStep5() {
  SwitchPanel(6, steps_[4], steps_[5]);
  Battle().StopUnitAction();
  Fire(TutAttack_Step_2);
  if (TrainButton* miner = TrainButtonOf(MINER)) miner->interactable = true;
}

// The lesson is recorded and completed here, two seconds before the last panel, which is only a
// farewell.
void TutorialLevel1Lanscape::HandleButtonStep6() {
  Battle().StartUnitAction();
  PlayerControl::Instance()->SetGlobalOrderAttack(false);
  BlockCamera(false);
  steps_[5]->SetActive(false);
  if (GameUITutorial* hub = Hub()) hub->SetMaskOff();
  FinishFirstBattle();
  Complete(TutAttack);
  FollowFirst(SWORD);
  After(2, [this] { Step7(); });
  if (Button* attack = OrderButton(GlobalOrder::ATTACK)) attack->color = kWhite;
}

// Freezes the units for the last message but, unlike the earlier panels, sets no mask and leaves
// the camera free; the panel's button releases the units.
void TutorialLevel1Lanscape::Step7() {
  SwitchPanel(7, {}, steps_[6]);
  Battle().StopUnitAction();
}

void TutorialLevel1Lanscape::HandleOnClickStep7() {
  steps_[6]->SetActive(false);
  Battle().StartUnitAction();
}

}  // namespace sf
