#include "tutorial/lessons/tutorial_gameplay.h"

#include "battle/commanders/player_control.h"
#include "battle/director/game_event_manager.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "tutorial/overlay/new_tutorial_manager.h"

namespace sf {
namespace {

constexpr const char* kDoneKey = "TUTORIAL_GAMEPLAY";

// Seconds of game time.
constexpr float kHandAfterBoard = 0.6f;
constexpr float kHideAfterAnswer = 0.25f;
constexpr float kPauseBetweenTrainSteps = 3;
constexpr float kPauseAfterAttack = 2;
constexpr float kSwipeShown = 4;
constexpr float kPauseAfterSwipe = 1;
constexpr float kGoalShown = 2;

bool IsDone() { return Prefs().HasKey(kDoneKey); }
NewTutorialManager& Overlay() { return *NewTutorialManager::Instance(); }

}  // namespace

void TutorialGameplay::Awake() {
  GameEventManager& battle = BattleEvents();
  battle.EvtTutorialGameplayStart.Connect(this, &TutorialGameplay::TutorialGameplayStart);
  battle.EvtTutorialGameplayComplete.Connect(this, &TutorialGameplay::TutorialGameplayComplete);
  battle.EvtPlayerOrder.Connect(this, [this](GlobalOrder order) {
    if (order == GlobalOrder::ATTACK) TutorialGameplayAttack();
  });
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
  battle.mayTrain = [lesson = Handle<TutorialGameplay>(this)](UnitType type) {
    return !lesson || lesson->TutorialGameplayTrainUnits(type);
  };
}

void TutorialGameplay::TutorialGameplayStart() {
  if (currentStep_ != kNotStarted || IsDone()) return;
  Say(GameLanguage::Get("tut_gameplay_1", 0, kTargetMiner));
  Overlay().BlockAllOrders();
  StepTrainMiner();
}

bool TutorialGameplay::TutorialGameplayTrainUnits(UnitType type) {
  if (IsDone()) return true;
  if (type == UnitType::SWORD) {
    if (currentStep_ == kTrainMiner) return Refuse();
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
  currentStep_ = kTrainMiner;
  Overlay().ShowTutorialBoardMessage();
  Overlay().UpdateHandLeftPos(hand_place::kMiner);
  After(kHandAfterBoard, [] { Overlay().ShowHandLeft(); });
}

void TutorialGameplay::OnTrainMiner() {
  Overlay().UpdateTutorialBoardMessageContent(GameLanguage::Get("tut_gameplay_1", currentMiner_, kTargetMiner));
  if (currentMiner_ < kTargetMiner || std::exchange(blockTrainMiner_, true)) return;
  After(kHideAfterAnswer, [this] {
    Overlay().HideTutorialBoardMessage();
    Overlay().HideHandLeft();
    After(kPauseBetweenTrainSteps, [this] { StepTrainSwordsman(); });
  });
}

void TutorialGameplay::StepTrainSwordsman() {
  currentStep_ = kTrainSwordsman;
  Say(GameLanguage::Get("tut_gameplay_2", currentSwordsman_, kTargetSwordsman));
  PlayerControl::Instance()->AddGold(kSwordsmanGold);
  Overlay().ShowTutorialBoardMessage();
  Overlay().UpdateHandLeftPos(hand_place::kSwordsman);
  After(kHandAfterBoard, [] { Overlay().ShowHandLeft(); });
}

void TutorialGameplay::OnTrainSwordsman() {
  Overlay().UpdateTutorialBoardMessageContent(
      GameLanguage::Get("tut_gameplay_2", currentSwordsman_, kTargetSwordsman));
  if (currentSwordsman_ < kTargetSwordsman || std::exchange(blockTrainSwordsman_, true)) return;
  After(kHideAfterAnswer, [this] {
    Overlay().HideTutorialBoardMessage();
    Overlay().HideHandLeft();
    After(kPauseBetweenTrainSteps, [this] { StepOrderAttack(); });
  });
}

void TutorialGameplay::StepOrderAttack() {
  currentStep_ = kOrderAttack;
  Say(GameLanguage::Get("tut_gameplay_3"));
  Overlay().ShowTutorialBoardMessage();
  After(kHandAfterBoard, [] {
    PlayOrderSound(GlobalOrder::ATTACK);
    Overlay().ShowHandRight();
    Overlay().EnableOrder(GlobalOrder::ATTACK);
  });
}

void TutorialGameplay::OnOrderAttack() {
  if (currentStep_ != kOrderAttack || std::exchange(isAttackOrdered_, true)) return;
  After(kHideAfterAnswer, [this] {
    Overlay().HideTutorialBoardMessage();
    Overlay().HideHandRight();
    After(kPauseAfterAttack, [this] { StepNoticeSwipe(); });
  });
}

void TutorialGameplay::StepNoticeSwipe() {
  currentStep_ = kNoticeSwipe;
  Say(GameLanguage::Get("tut_gameplay_4"));
  Overlay().ShowTutorialBoardMessage();
  After(kHandAfterBoard, [this] {
    Overlay().ShowHandSwipe();
    After(kSwipeShown, [this] {
      Overlay().HideTutorialBoardMessage();
      Overlay().HideHandSwipe();
      After(kPauseAfterSwipe, [this] { StepNoticeDestroyToWin(); });
    });
  });
}

void TutorialGameplay::StepNoticeDestroyToWin() {
  currentStep_ = kNoticeDestroyToWin;
  Say(GameLanguage::Get("tut_gameplay_5"));
  Overlay().ShowTutorialBoardMessage();
  blockTrainMiner_ = false;
  After(kGoalShown, [] { Overlay().HideTutorialBoardMessage(); });
}

bool TutorialGameplay::Refuse() {
  PlayRefusalSound();
  Overlay().MentionTutorialBoardMessage();
  return false;
}

void TutorialGameplay::Say(std::string text) { Overlay().TypeTutorialBoardMessage(std::move(text)); }

}  // namespace sf
