#pragma once

#include "tutorial/story/older/older_tutorial.h"

namespace sf {

/// The older booster lesson on one board, led by the battle's hooks: the first hit on the player's army, the switch to
/// the boosters, a booster used, and the attack.
class TutorialBooster : public OlderTutorial {
 private:
  void Awake() override;
  void Start() override;
  void OnOk() override { Next(); }
  void Next();
  void Enter(int step);
};

/// The older booster lesson of the second level on five panels, with a free summon of the elite.
class TutotiaLv2Lanscape : public OlderTutorial {
 public:
  TutotiaLv2Lanscape();

  void HandleOnClickStep1();
  void HandleOnClickStep2();
  void HandleOnCLickStep3();
  void OnClickStep4();
  void OnClickStep5();

 private:
  void Awake() override;
  void Step1();
  void Step4();

  std::array<Handle<Widget>, 5> steps_;
};

}  // namespace sf
