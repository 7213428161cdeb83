#pragma once

#include "foundation/kit/controls.h"
#include "foundation/types/unit_types.h"

namespace sf {

/// The tab of one unit type, or of the statue. Until the campaign unlocks the type, it shows the level that does.
class UpgradeSelectBarButton : public TabButton {
 public:
  explicit UpgradeSelectBarButton(UnitType unit);

  const UnitType type;
};

/// The row of tabs over the upgrade panel: the six trainable types, then the statue.
class UpgradeSelectBar : public Widget {
 public:
  UpgradeSelectBar();

  /// Marks a tab as the selected one, without raising onSelected.
  void ChangeTo(UnitType type);
  UpgradeSelectBarButton* TabOf(UnitType type) const;

  /// The player has chosen another tab.
  Signal<UnitType> onSelected;

 private:
  void AddTab(UnitType type);
  void GetSelected(UnitType type);

  std::vector<Handle<UpgradeSelectBarButton>> tabs_;
};

}  // namespace sf
