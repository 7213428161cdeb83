#pragma once

#include "foundation/popups/popup.h"
#include "foundation/types/progress_types.h"

namespace sf {

class Technology;
class UpgradeButton;

/// The research screen: gold buys a level of one of nine army-wide bonuses, and a light that runs over the tiles shows
/// which.
class PopupTechnology : public SingletonPopup<PopupTechnology> {
 public:
  void Show();
  /// Also saves the research to the cloud.
  void Hide() override;

 private:
  ui::View Build() override;
  void ShowTexts();
  void OnClickUpdateButton();
  /// Only shows a research that is already paid and stored.
  Task AnimationRandom(TechnologyType drawn);
  void SetResearching(bool researching);

  /// In the order of TechnologyType.
  std::vector<Handle<Technology>> tiles_;
  Handle<Label> tvAmountUpgrade_;
  Handle<UpgradeButton> upgradeButton_;
  Handle<Widget> completeButton_;
  Handle<Widget> waitText_;
};

}  // namespace sf
