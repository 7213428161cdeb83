#pragma once

#include "foundation/popups/popup.h"
#include "foundation/types/unit_types.h"

namespace sf {

class UpgradeFigure;
struct Level;

/// Shows one trainable unit of the player's army, or of the selected campaign level's enemy, with its main stats.
class PopupInfoUnit : public SingletonPopup<PopupInfoUnit> {
 public:
  enum class Side { Enemy, Player };

  /// `levelPlay` gives the level in an enemy's name.
  void Show(UnitType type, UnitSkin skin, Side side, const Level& levelPlay);

 private:
  ui::View Build() override;

  Handle<Label> name_;
  Handle<Label> content_;
  Handle<UpgradeFigure> figure_;
};

}  // namespace sf
