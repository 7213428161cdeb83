#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// The message of the remote configuration. Closing it pays its rewards, once for each news id.
class PopupNews : public SingletonPopup<PopupNews> {
 public:
  void Show();
  void Hide() override;

 private:
  ui::View Build() override;
};

}  // namespace sf
