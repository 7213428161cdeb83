#pragma once

#include <map>

#include "tutorial/story/older/older_tutorial.h"

namespace sf {

/// The older first battle on one board: four miners, eight swordsmen and the attack, each step paused behind masks
/// with a spotlight on the control to use.
class TutorialMiner : public OlderTutorial {
 private:
  void Awake() override;
  void Start() override;
  void OnOk() override;
  void OnTrainTap(UnitType type);
  void OnSpawn(UnitType type);
  void OnAttack();
  void Enter(int step);

  std::map<UnitType, int> dictCountClickTrain_;
  std::map<UnitType, int> dictCountUnit_;
};

/// The older first battle on seven panels that press the train buttons for the player, with the units frozen meanwhile.
class TutorialLevel1Lanscape : public OlderTutorial {
 public:
  TutorialLevel1Lanscape();

  void OnClickOkStep1();
  void OnClickStep2();
  void HandeleOnclickStep3();
  void HandeleOnClickStep4();
  void HandleButtonStep5();
  void HandleButtonStep6();
  void HandleOnClickStep7();

 private:
  void Awake() override;
  void Start() override;
  void OnSpawn(UnitType type);
  void SuportSpawnMiner();
  void SuportSpawnSwond();
  void Step7();
  static void Press(UnitType type);

  std::array<Handle<Widget>, 7> steps_;
  int click_ = 0;
  std::map<UnitType, int> dictCountUnit_;
};

}  // namespace sf
