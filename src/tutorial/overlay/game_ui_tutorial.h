#pragma once

#include "engine/ui/view.h"
#include "foundation/types/unit_types.h"

namespace sf {

class Spotlight;

/// The tutorial hub of a battle. It passes on, for the tutorials, what the battle announces at fixed points, and holds
/// the spotlight that dims the HUD but for one control. Nothing it does changes the battle: with no listener, a hook
/// reaches nobody.
class GameUITutorial : public Singleton<GameUITutorial, Canvas> {
 public:
  GameUITutorial();

  /// A unit of the player is about to be trained.
  Signal<UnitType> EvtTrainUnit;
  /// A miner or swordsman of the player has come onto the field.
  Signal<UnitType> EvtSpawnUnit;
  /// A unit of the player took a hit.
  Signal<> EvtGoalGetHIt;
  /// The player ordered the army to attack.
  Signal<> EvtCallAttack;
  /// The bottom bar has switched to the boosters.
  Signal<> EvtCallBooster;
  /// A booster was fired from the bar.
  Signal<> EvtUseBooster;

  /// The whole screen dimmed, and no hand.
  void SetMaskOn();
  void SetMaskOff();
  /// A spotlight on one control, with the hand on it. Each finds its control in the HUD; none is there, nothing.
  void ShowButtonMiner();
  void ShowButtonSword();
  /// Also lets the switch be tapped, which the booster lesson locks until then.
  void ShowButtonBooster();
  void ShowButtonAttack();
  void ShowListBooster();

  Spotlight& Mask() const { return *spotlight_; }

 private:
  void Awake() override;
  /// False when the HUD has no such control.
  bool ShowOn(std::string_view controlName);

  Handle<Spotlight> spotlight_;
};

}  // namespace sf
