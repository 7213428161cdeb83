#pragma once

#include "engine/core/engine.h"
#include "foundation/types/unit_types.h"

namespace sf {

class PointingHand;

/// The first battle, step by step: three miners, twelve swordsmen with gold to pay them, the attack, a look around and
/// the goal. It gates the train buttons and never pauses the battle; it ends for good when the battle is won.
class TutorialGameplay : public Singleton<TutorialGameplay> {
 public:
  enum Step { kNotStarted, kTrainMiner, kTrainSwordsman, kOrderAttack, kNoticeSwipe, kNoticeDestroyToWin };

  static constexpr int kTargetMiner = 3;
  static constexpr int kTargetSwordsman = 12;
  static constexpr int kSwordsmanGold = 1500;

  TutorialGameplay() : Singleton("TutorialGameplay") {}

  void TutorialGameplayStart();
  /// Asked before each tap on a train button trains; false refuses the tap.
  bool TutorialGameplayTrainUnits(UnitType type);
  void TutorialGameplayAttack();
  /// The first battle is won: the lesson is done for good. The selected level moves on once the result is shown, after
  /// the battle has reported the level that was played.
  void TutorialGameplayComplete();

  int CurrentStep() const { return currentStep_; }
  int CurrentMiner() const { return currentMiner_; }
  int CurrentSwordsman() const { return currentSwordsman_; }

 private:
  void Awake() override;

  void StepTrainMiner();
  void StepTrainSwordsman();
  void StepOrderAttack();
  void StepNoticeSwipe();
  void StepNoticeDestroyToWin();
  void OnTrainMiner();
  void OnTrainSwordsman();
  void OnOrderAttack();
  /// Enters a step: its text on the board, and the board shown.
  void OpenStep(int step, std::string text);
  /// Moves the left hand to a train button, and shows it a moment after the board.
  void PointLeftHand(int place);
  /// One more tap counted towards a target; the first time the target is reached, the step closes.
  void OnCounted(const char* textKey, int count, int target, bool& isReached, void (TutorialGameplay::*next)());
  /// The step is answered: the board and the step's hand go, and after a pause the next step comes.
  void CloseStep(PointingHand& hand, float pause, void (TutorialGameplay::*next)());
  /// A wrong tap: the refusal sound and a throb of the board.
  bool Refuse();

  int currentStep_ = kNotStarted;
  int currentMiner_ = 0;
  int currentSwordsman_ = 0;
  bool blockTrainMiner_ = false;
  bool blockTrainSwordsman_ = false;
  bool isAttackOrdered_ = false;
  bool isCompleted_ = false;
};

}  // namespace sf
