/*
 * Leads the player through a short lesson in one story battle: a notice to prepare, then an order
 * to retreat, then one to defend. Battle events start each step after a delay, and the player's
 * own orders answer it. currentStep_ tells which order counts as the answer, while pendingHand_
 * and pendingHide_ hold the delayed calls that a new step must cancel. Completion is saved at
 * once, but the player's level is set only when the result is shown.
 */
#include "tutorial/lessons/new_tutorial_retreat.h"

#include "battle/commanders/player_control.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "tutorial/lessons/lesson_steps.h"

namespace sf {
namespace {

constexpr const char* kDoneKey = "TUTORIAL_RETREAT";
/// The lesson belongs to the second campaign level, played before it has been won.
constexpr int kLessonLevel = 2;

using lesson::Overlay;

// Seconds of game time.
constexpr float kStepDelay = 1;
constexpr float kPrepareShown = 2;

/// Endless levels share the campaign's ids, so the status is asked as well as the level.
bool IsLessonDue() {
  // With a highest level of 1 the lesson is due in level 2. From a highest level of 2 on it is
  // not, even if the key was never saved.
  return IsStoryBattle() && Battle().level.id == kLessonLevel &&
         PlayerData::Instance()->HighestLevel() == kLessonLevel - 1 && !Prefs().HasKey(kDoneKey);
}

}  // namespace

void NewTutorialRetreat::Awake() {
  GameEventManager& battle = BattleEvents();
  battle.EvtTutorialRetreatStart.Connect(this, &NewTutorialRetreat::TutorialRetreatStart);
  battle.EvtShowOrderRetreat.Connect(this, &NewTutorialRetreat::ShowOrderRetreat);
  battle.EvtShowOrderDefense.Connect(this, &NewTutorialRetreat::ShowOrderDefense);
  battle.EvtTutorialRetreatComplete.Connect(this, &NewTutorialRetreat::TutorialRetreatComplete);
  battle.EvtPlayerOrder.Connect(this, [this](GlobalOrder order) {
    if (order == GlobalOrder::RETREAT) OnOrderRetreat();
    if (order == GlobalOrder::DEFEND) OnOrderDefense();
  });
  battle.EvtGameOver.Connect(this, [this] {
    // Steps still waiting for their delay are dropped first, or one could open its board after the
    // battle has ended.
    CancelDelayedCalls();
    Overlay().HideTutorialBoardMessage();
    Overlay().HideHandRight();
  });
  battle.EvtShowResult.Connect(this, [this] {
    // Asks the flag and not the saved key, which would also be there in later battles.
    if (isCompleted_) PlayerData::Instance()->SetLevel(kLessonLevel);
  });
}

void NewTutorialRetreat::TutorialRetreatStart() {
  if (IsLessonDue()) After(kStepDelay, [this] { StepNoticePrepareDefense(); });
}

void NewTutorialRetreat::ShowOrderRetreat() {
  if (IsLessonDue()) After(kStepDelay, [this] { StepOrderRetreat(); });
}

void NewTutorialRetreat::ShowOrderDefense() {
  if (IsLessonDue()) After(kStepDelay, [this] { StepOrderDefense(); });
}

void NewTutorialRetreat::OnOrderRetreat() {
  Overlay().HideHandRight();
  // The hand goes at any retreat order, but the board only if this step asked for it.
  if (currentStep_ == kRetreat) HideBoardAfter(lesson::kHideAfterAnswer);
}

void NewTutorialRetreat::OnOrderDefense() {
  Overlay().HideHandRight();
  // The step is tested first, so a defend order given earlier does not use up the flag. The first
  // one in this step finds false and goes on to the gold; a second finds true and stops here.
  if (currentStep_ != kDefend || std::exchange(isDefenseOrdered_, true)) return;
  if (!std::exchange(isGoldAdded_, true)) PlayerControl::Instance()->AddGold(kGoldAdded);
  HideBoardAfter(lesson::kHideAfterAnswer);
}

void NewTutorialRetreat::TutorialRetreatComplete() {
  // From here on IsLessonDue says no, so later events start no further steps.
  Prefs().SetInt(kDoneKey, 1);
  isCompleted_ = true;
}

void NewTutorialRetreat::StepNoticePrepareDefense() {
  ShowStep(kPrepare, "tut_retreat_1");
  // This step waits for no answer, so its board goes by itself.
  HideBoardAfter(kPrepareShown);
}

void NewTutorialRetreat::StepOrderRetreat() {
  ShowStep(kRetreat, "tut_retreat_2");
  // The orders stay blocked until the hand appears, 0.6 seconds after the board. Then only the
  // retreat order is enabled, so the player has time to read and one button to press.
  Overlay().BlockAllOrders();
  Overlay().UpdateHandRightPos(hand_place::kRetreat);
  pendingHand_ = After(lesson::kHandAfterBoard, [] {
    PlayOrderSound(GlobalOrder::RETREAT);
    Overlay().ShowHandRight();
    Overlay().EnableOrder(GlobalOrder::RETREAT);
  });
}

void NewTutorialRetreat::StepOrderDefense() {
  ShowStep(kDefend, "tut_retreat_3");
  Overlay().UpdateHandRightPos(hand_place::kDefend);
  pendingHand_ = After(lesson::kHandAfterBoard, [] {
    PlayOrderSound(GlobalOrder::DEFEND);
    Overlay().ShowHandRight();
    Overlay().EnableOrder(GlobalOrder::DEFEND);
  });
}

void NewTutorialRetreat::ShowStep(int step, const char* textKey) {
  currentStep_ = step;
  // A hide left over from the step before, such as the two seconds of the first notice, would take
  // down the new board.
  pendingHide_.Kill();
  // The hand of an earlier step would point at the wrong button.
  pendingHand_.Kill();
  Overlay().TypeTutorialBoardMessage(GameLanguage::Get(textKey));
  Overlay().ShowTutorialBoardMessage();
}

void NewTutorialRetreat::HideBoardAfter(float seconds) {
  // Only one hide is ever pending, and the latest call sets its time.
  pendingHide_.Kill();
  pendingHide_ = After(seconds, [] { Overlay().HideTutorialBoardMessage(); });
}

}  // namespace sf
