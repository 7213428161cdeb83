#pragma once

#include "tutorial/story/older/older_tutorial.h"

namespace sf {

/// The older lesson on retreat and defence. Nothing wires its handlers to the hooks: a scene has to call them.
class TutorialRetreat : public OlderTutorial {
 public:
  TutorialRetreat();

  /// Meant for the first hit on the player's army.
  void Step1();
  void HandelOnClickStep1();
  /// Meant for the first hit on the enemy's army.
  void HandleEnemyHit();
  void HandelOnClickStep2();

 private:
  void SuportEnemyhit();
  void Step2();

  Handle<Widget> step1_;
  Handle<Widget> step2_;
};

/// A note on the mini-map in two steps, the second of which sweeps the view across the field.
class TutorialMiniMap : public OlderTutorial {
 public:
  TutorialMiniMap();

  void HandleOkButtonInStep1();
  void Step2();

 private:
  void Start() override;

  Handle<Widget> popup_;
  Handle<Label> tmpTitle_;
  Handle<Label> content_;
  Handle<Widget> objectStept1_;
  Handle<Widget> objectStept2_;
};

/// A word on upgrades for the upgrade screen, gone for good with its button.
class TutorialUpgrade : public OlderTutorial {
 public:
  void HandleOnClick();

 private:
  void Start() override;
  void OnOk() override { HandleOnClick(); }
};

/// The same for the upgrade screen of the landscape layout.
class TutorialUpgradeLanscape : public TutorialUpgrade {};

}  // namespace sf
