#pragma once

#include "economy/skins/skin_tiles.h"

namespace sf {

class SkinScreenSkin;

/// The looks of the statue. A tap previews one and, if it is bought, equips it. They cost gold and shards together.
class SkinStatuePanel : public SkinTileList {
 public:
  explicit SkinStatuePanel(SkinScreenSkin* screen);

  /// Selects the equipped look.
  void OnStatueTabSelected();
  void Refresh();

  /// The statue may have changed its look.
  Signal<> onDressed;

 private:
  void OnItemSelected(SkinStatueItem* tile);
  void OnClickBuySkinStatue();

  Handle<SkinScreenSkin> screen_;
  std::vector<Handle<SkinStatueItem>> skinStatueItems_;
  Handle<SkinStatueItem> currentItemSelect_;
};

}  // namespace sf
