#pragma once

#include "home/upgrades/guide_mask.h"

namespace sf {

class UpgradeSelectBar;

/// Leads a newcomer through the upgrade screen by the hand: pick the swordsman, raise him to his first talent, equip
/// it, leave. Steps that he cannot pay for, or has done already, are skipped.
class UpgradeTutorial : public GuideMask {
 public:
  UpgradeTutorial(UpgradeSelectBar* tabs, Widget* closeButton);

  void ShowTutClickSword();

  /// The player has taken the last step, which is to close the screen.
  Signal<> onFinished;

 private:
  void ShowTutUpgrade();
  void ShowTutEquipTalent();
  void ShowTutChooseSlotTalent();
  void ShowTutClose();
  /// Once upgrading is over, or out of reach.
  void ShowStepAfterUpgrades();

  void OnSwordTutorialClick();
  void OnSlotTutorialClick();

  Handle<UpgradeSelectBar> tabs_;
  Handle<Widget> closeButton_;
};

}  // namespace sf
