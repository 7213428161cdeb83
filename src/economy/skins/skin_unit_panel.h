#pragma once

#include "economy/skins/skin_tiles.h"

namespace sf {

class SkinScreenSkin;

/// The skins of one unit type. A tap previews a skin and, if the type owns it, puts it on; the preview's buttons buy
/// the selected one.
class SkinUnitPanel : public SkinTileList {
 public:
  /// The skins of `lockedList` are shown as coming soon.
  explicit SkinUnitPanel(SkinScreenSkin* screen, const std::vector<UnitSkin>& lockedList = {});

  /// Dresses the tiles as this type, and selects the skin that it wears.
  void OnUnitTabSeleted(UnitType unit);
  void OnItemSelected(SkinUnitItem* tile);
  /// Gives the selected skin, which is paid for or a present.
  void GrantSelected();
  void Refresh();
  /// The first tile, for a skin that the table lacks.
  SkinUnitItem* TileOf(UnitSkin skin) const;

  /// The type may have changed its skin.
  Signal<> onDressed;

 private:
  void OnClickBuySkinUnit();
  void OnVideoRewardClick();

  Handle<SkinScreenSkin> screen_;
  std::vector<Handle<SkinUnitItem>> skinUnitItems_;
  Handle<SkinUnitItem> currentItemSelect_;
  UnitType unit_ = UnitType::MINER;
};

}  // namespace sf
