#pragma once

#include "foundation/popups/popup.h"

namespace sf {

struct IAPPack;

/// Thanks the player for a special pack, and shows what it has brought.
class PopupConfirmPurchas : public SingletonPopup<PopupConfirmPurchas> {
 public:
  void Show(const IAPPack& pack);

 private:
  ui::View Build() override;

  Handle<Label> tvContent_;
  Handle<Widget> pack_;
};

}  // namespace sf
