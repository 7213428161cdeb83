#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// The shop: a strip of special packs, gems, bundles and gold.
class ShopManager : public SingletonPopup<ShopManager> {
 public:
  // Scroll positions that show a section.
  static constexpr float kGems = 0.5f;
  static constexpr float kGold = 1;

  void Show(float scrollValue);
  void Hide() override;

 private:
  ui::View Build() override;
  /// A button that glides to a section of the strip.
  ui::View JumpButton(Image icon, std::string key, Widget* section);
  void ScrollTo(float value);

  Handle<ScrollView> scrollRect_;
};

}  // namespace sf
