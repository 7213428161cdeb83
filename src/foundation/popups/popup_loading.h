#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// Asks the player to wait. If nobody hides it, it gives up by itself.
class PopupLoading : public SingletonPopup<PopupLoading> {
 public:
  /// `opened` runs when the popup has opened.
  void Show(std::string title, std::string content, Action opened = {});

 private:
  ui::View Build() override;

  Handle<Label> title_;
  Handle<Label> content_;
};

}  // namespace sf
