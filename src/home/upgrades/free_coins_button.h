#pragma once

#include "foundation/kit/controls.h"

namespace sf {

/// Gives gold for a rewarded advert, a few times a day.
class FreeCoinsButton : public ChunkyButton {
 public:
  FreeCoinsButton();

 private:
  void ShowButtonFreeCoins();
  void OnFreeCoinsClick();

  Handle<Label> priceDisplay_;
};

}  // namespace sf
