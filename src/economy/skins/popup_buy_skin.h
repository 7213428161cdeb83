#pragma once

#include "foundation/popups/popup.h"
#include "foundation/types/unit_types.h"

namespace sf {

class GuideMask;
class SkinScreenSkin;
class SkinStatuePanel;
class SkinUnitPanel;
class UpgradeSelectBar;

/// The skins screen: a tab for each unit type and the statue, the preview, and the tab's list of skins. On a new
/// player's first visit it leads the way to a free skin.
class PopupBuySkin : public SingletonPopup<PopupBuySkin> {
 public:
  void ShowPopupSkin();
  /// Sends what was spent and bought to the cloud.
  void Hide() override;

 private:
  ui::View Build() override;
  void ChangeTo(UnitType type);
  void RedressTab();
  void Refresh();

  Task ShowTutorial();
  void ShowTutorialBuySkin();
  void OnTutorialSkinClick();

  Handle<UpgradeSelectBar> tabs_;
  Handle<SkinScreenSkin> screen_;
  Handle<SkinUnitPanel> unitPanel_;
  Handle<SkinStatuePanel> statuePanel_;
  Handle<Widget> tutorialMask_;
  Handle<GuideMask> guide_;
  Handle<Widget> tutorialHandClose_;
  UnitType currentSelectedType_ = UnitType::OTHER;
};

}  // namespace sf
