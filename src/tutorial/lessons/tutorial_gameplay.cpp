/*
 * Runs the first battle's lesson as a chain of steps, each of which puts a text on the board and
 * then waits for the player or for a delay. Taps on the train buttons come in through the battle's
 * mayTrain hook, which both gates and counts them; the attack comes in as a player order. An
 * answered step goes through CloseStep, which hides the board and the hand and calls the next step
 * after a pause. currentStep_ changes only when the next step opens, so the old step's rules hold
 * through that pause. A stored key ends the lesson for good.
 */
#include "tutorial/lessons/tutorial_gameplay.h"

#include "battle/commanders/player_control.h"
#include "battle/director/game_event_manager.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "tutorial/lessons/lesson_steps.h"
#include "tutorial/overlay/pointing_hand.h"

namespace sf {
namespace {

constexpr const char* kDoneKey = "TUTORIAL_GAMEPLAY";

using lesson::Overlay;

// Seconds of game time.
constexpr float kPauseBetweenTrainSteps = 3;
constexpr float kPauseAfterAttack = 2;
constexpr float kSwipeShown = 4;
constexpr float kPauseAfterSwipe = 1;
constexpr float kGoalShown = 2;

// Only the key's presence counts; the value stored with it is not read.
bool IsDone() { return Prefs().HasKey(kDoneKey); }

}  // namespace

void TutorialGameplay::Awake() {
  GameEventManager& battle = BattleEvents();
  battle.EvtTutorialGameplayStart.Connect(this, &TutorialGameplay::TutorialGameplayStart);
  battle.EvtTutorialGameplayComplete.Connect(this, &TutorialGameplay::TutorialGameplayComplete);
  battle.EvtPlayerOrder.Connect(this, [this](GlobalOrder order) {
    if (order == GlobalOrder::ATTACK) TutorialGameplayAttack();
  });
  // The delayed calls go first: one left waiting could open the next step or show a hand again
  // after the overlay was cleared.
  battle.EvtGameOver.Connect(this, [this] {
    CancelDelayedCalls();
    Overlay().HideTutorialBoardMessage();
    Overlay().HideHandLeft();
    Overlay().HideHandRight();
    Overlay().HideHandSwipe();
  });
  battle.EvtShowResult.Connect(this, [this] {
    if (isCompleted_) PlayerData::Instance()->SetLevel(1);
  });
  // The hook holds a handle because it may outlive the lesson; once the lesson is gone, it allows
  // every tap.
  battle.mayTrain = [lesson = Handle<TutorialGameplay>(this)](UnitType type) {
    return !lesson || lesson->TutorialGameplayTrainUnits(type);
  };
}

void TutorialGameplay::TutorialGameplayStart() {
  if (currentStep_ != kNotStarted || IsDone()) return;
  Overlay().BlockAllOrders();
  StepTrainMiner();
}

bool TutorialGameplay::TutorialGameplayTrainUnits(UnitType type) {
  if (IsDone()) return true;
  if (type == UnitType::SWORD) {
    if (currentStep_ == kTrainMiner) return Refuse();
    // Taps past the twelfth still train a swordsman but are no longer counted.
    if (currentStep_ == kTrainSwordsman && currentSwordsman_ < kTargetSwordsman) {
      ++currentSwordsman_;
      OnTrainSwordsman();
    }
    return true;
  }
  if (type == UnitType::MINER) {
    if (currentStep_ == kTrainSwordsman) return Refuse();
    if (currentStep_ == kTrainMiner && currentMiner_ < kTargetMiner) {
      ++currentMiner_;
      OnTrainMiner();
      // Returns before the block below, since the third miner sets blockTrainMiner_ inside
      // OnTrainMiner and would otherwise be refused itself. A fourth tap is not counted and is
      // refused.
      return true;
    }
    return blockTrainMiner_ ? Refuse() : true;
  }
  return true;
}

void TutorialGameplay::TutorialGameplayAttack() {
  if (!IsDone()) OnOrderAttack();
}

void TutorialGameplay::TutorialGameplayComplete() {
  Prefs().SetInt(kDoneKey, 1);
  isCompleted_ = true;
}

void TutorialGameplay::StepTrainMiner() {
  OpenStep(kTrainMiner, GameLanguage::Get("tut_gameplay_1", currentMiner_, kTargetMiner));
  PointLeftHand(hand_place::kMiner);
}

void TutorialGameplay::OnTrainMiner() {
  OnCounted("tut_gameplay_1", currentMiner_, kTargetMiner, blockTrainMiner_, &TutorialGameplay::StepTrainSwordsman);
}

void TutorialGameplay::StepTrainSwordsman() {
  OpenStep(kTrainSwordsman, GameLanguage::Get("tut_gameplay_2", currentSwordsman_, kTargetSwordsman));
  // OnCounted closes the miner step only once, so this gold is given once.
  PlayerControl::Instance()->AddGold(kSwordsmanGold);
  PointLeftHand(hand_place::kSwordsman);
}

void TutorialGameplay::OnTrainSwordsman() {
  OnCounted("tut_gameplay_2", currentSwordsman_, kTargetSwordsman, blockTrainSwordsman_,
            &TutorialGameplay::StepOrderAttack);
}

void TutorialGameplay::OnCounted(const char* textKey, int count, int target, bool& isReached,
                                 void (TutorialGameplay::*next)()) {
  Overlay().UpdateTutorialBoardMessageContent(GameLanguage::Get(textKey, count, target));
  // With a target of 3, counts 1 and 2 return at the first test and leave isReached false; count 3
  // sets it and goes on to close the step. The count must be tested first, because the exchange
  // writes the flag.
  if (count < target || std::exchange(isReached, true)) return;
  CloseStep(Overlay().HandLeft(), kPauseBetweenTrainSteps, next);
}

void TutorialGameplay::StepOrderAttack() {
  OpenStep(kOrderAttack, GameLanguage::Get("tut_gameplay_3"));
  After(lesson::kHandAfterBoard, [] {
    PlayOrderSound(GlobalOrder::ATTACK);
    Overlay().ShowHandRight();
    Overlay().EnableOrder(GlobalOrder::ATTACK);
  });
}

void TutorialGameplay::OnOrderAttack() {
  // The step is tested first, so an attack order given in another step does not use up the flag.
  if (currentStep_ != kOrderAttack || std::exchange(isAttackOrdered_, true)) return;
  CloseStep(Overlay().HandRight(), kPauseAfterAttack, &TutorialGameplay::StepNoticeSwipe);
}

void TutorialGameplay::StepNoticeSwipe() {
  OpenStep(kNoticeSwipe, GameLanguage::Get("tut_gameplay_4"));
  After(lesson::kHandAfterBoard, [this] {
    Overlay().ShowHandSwipe();
    // CloseStep itself waits kHideAfterAnswer before it hides the hand, so that time is taken off
    // here and the hand stays for kSwipeShown, 4 seconds, in all.
    After(kSwipeShown - lesson::kHideAfterAnswer,
          [this] { CloseStep(Overlay().HandSwipe(), kPauseAfterSwipe, &TutorialGameplay::StepNoticeDestroyToWin); });
  });
}

void TutorialGameplay::StepNoticeDestroyToWin() {
  OpenStep(kNoticeDestroyToWin, GameLanguage::Get("tut_gameplay_5"));
  // Miners were refused from the third one on, through the swordsman, attack and swipe steps; from
  // here they train freely.
  blockTrainMiner_ = false;
  After(kGoalShown, [] { Overlay().HideTutorialBoardMessage(); });
}

void TutorialGameplay::OpenStep(int step, std::string text) {
  currentStep_ = step;
  Overlay().TypeTutorialBoardMessage(std::move(text));
  Overlay().ShowTutorialBoardMessage();
}

void TutorialGameplay::PointLeftHand(int place) {
  Overlay().UpdateHandLeftPos(place);
  After(lesson::kHandAfterBoard, [] { Overlay().ShowHandLeft(); });
}

void TutorialGameplay::CloseStep(PointingHand& hand, float pause, void (TutorialGameplay::*next)()) {
  After(lesson::kHideAfterAnswer, [this, hand = Handle<PointingHand>(&hand), pause, next] {
    Overlay().HideTutorialBoardMessage();
    if (hand) hand->Hide();
    After(pause, [this, next] { (this->*next)(); });
  });
}

bool TutorialGameplay::Refuse() {
  PlayRefusalSound();
  Overlay().MentionTutorialBoardMessage();
  return false;
}

}  // namespace sf
