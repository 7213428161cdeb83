#pragma once

#include "foundation/popups/popup.h"
#include "foundation/types/unit_types.h"

namespace sf {

class UpgradeFigure;

/// One skin of one unit type, with a button that buys it or, once it is owned, puts it on.
class PopupSkinDetail : public SingletonPopup<PopupSkinDetail> {
 public:
  void Show(UnitType type, UnitSkin skin);

 private:
  ui::View Build() override;
  void SetButton();
  Task GetButton();
  void Buy();

  UnitType type_ = UnitType::MINER;
  UnitSkin skin_ = UnitSkin::NONE;
  Handle<UpgradeFigure> figure_;
  Handle<Label> skinName_;
  Handle<Label> effectText_;
  Handle<Label> buttonText_;
};

}  // namespace sf
