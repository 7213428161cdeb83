#pragma once

#include "foundation/popups/popup.h"
#include "foundation/types/unit_types.h"

namespace sf {

class UpgradeFigure;

/// Parades the whole army in one set, beside a pack that pays towards it.
class PopupSetSkin : public SingletonPopup<PopupSetSkin> {
 public:
  void Show(UnitSkin skin);

 private:
  ui::View Build() override;

  Handle<Label> title_;
  Handle<Label> infoSet_;
  /// In the order of kTrainableTypes.
  std::vector<Handle<UpgradeFigure>> figures_;
};

}  // namespace sf
