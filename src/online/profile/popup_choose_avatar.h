#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// One portrait of the chooser. The indexes run in tens, one ten for each trainable unit type.
class ItemAvatarProfile : public Button {
 public:
  explicit ItemAvatarProfile(int id);

  /// Marks it if it is the one picked, or else if it is the stored avatar.
  void Highlight(std::optional<int> picked);

 private:
  const int id_;
  Handle<Widget> imgBorder_;
};

/// Shows the portraits of the unlocked unit types. A pick is marked, but not kept.
class PopupChooseAvatar : public SingletonPopup<PopupChooseAvatar> {
 private:
  ui::View Build() override;
  void SetSelectedAvatar(int index);

  std::vector<Handle<ItemAvatarProfile>> listAvatar_;
};

}  // namespace sf
