#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// The chest of one milestone, standing over its place on the campaign's road.
class ItemChest : public Button {
 public:
  explicit ItemChest(int level);

  void CheckStatus();

 private:
  void OnChestClick();

  int levelUnlock_;
  Handle<Widget> glow_;
  Handle<Picture> imgChest_;
  Handle<Widget> imgCircle_;
  Handle<Picture> mark_;
};

/// Shows how far the campaign has come, and the chests along the way.
class PopupLevelProgress : public SingletonPopup<PopupLevelProgress> {
 public:
  void Hide() override;

 private:
  ui::View Build() override;
};

}  // namespace sf
