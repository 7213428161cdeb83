#pragma once

#include "foundation/popups/popup.h"

namespace sf {

class UpgradeMask;
class UpgradeTutorial;

/// The upgrade screen, where gold buys levels for the units and the statue, and talents are equipped. It always opens
/// on the statue; while a tutorial is showing, with its guided steps.
class UpgradeUIManager : public SingletonPopup<UpgradeUIManager> {
 public:
  void Show();
  /// Also saves the army to the cloud.
  void Hide() override;

 private:
  ui::View Build() override;
  ui::View BuildEquipMask();
  void OnEquipMode(bool on);
  void OnTutorialFinished();
  void Leave();

  /// While a talent waits for its slot, leaves only the slots in reach.
  Handle<UpgradeMask> equipMask_;
  Handle<UpgradeTutorial> tutorial_;
};

}  // namespace sf
