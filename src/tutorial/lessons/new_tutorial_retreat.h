#pragma once

#include "engine/core/engine.h"

namespace sf {

/// The second battle teaches retreat and defence: a warning to get ready, the retreat when the enemy attacks, and the
/// defence, with gold to build it, when the enemy's second wave comes. The steps follow the battle, not each other.
class NewTutorialRetreat : public Singleton<NewTutorialRetreat> {
 public:
  enum Step { kNotStarted, kPrepare, kRetreat, kDefend };

  static constexpr int kGoldAdded = 1000;

  NewTutorialRetreat() : Singleton("NewTutorialRetreat") {}

  void TutorialRetreatStart();
  /// The enemy army has switched to attack.
  void ShowOrderRetreat();
  /// The enemy's second wave is on the field.
  void ShowOrderDefense();
  void OnOrderRetreat();
  void OnOrderDefense();
  /// The second battle is won: the lesson is done for good; the selected level moves on once the result is shown.
  void TutorialRetreatComplete();

  int CurrentStep() const { return currentStep_; }

 private:
  void Awake() override;

  void StepNoticePrepareDefense();
  void StepOrderRetreat();
  void StepOrderDefense();
  /// Puts a step's text on the board and shows it, calling off a hide that an earlier step left on its way.
  void ShowStep(int step, const char* textKey);
  void HideBoardAfter(float seconds);

  int currentStep_ = kNotStarted;
  bool isGoldAdded_ = false;
  bool isDefenseOrdered_ = false;
  bool isCompleted_ = false;
  Tween pendingHide_;
  Tween pendingHand_;
};

}  // namespace sf
