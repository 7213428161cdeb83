#pragma once

#include "economy/shop/pack_looks.h"

namespace sf {

/// The card that sells one pack. A pack that is sold only once disappears when it has been.
class OfferPackShop : public Widget {
 public:
  OfferPackShop(IAPPack pack, PackLook look, IAPLocation location = IAPLocation::Shop);

  /// Follows the request.
  Signal<> onBuyClick;

 private:
  void Awake() override;
  void ShowPrice();
  void ResetStat() { SetActive(!pack_.IsSoldOut()); }
  void OnBuyClick();

  IAPPack pack_;
  IAPLocation location_;
  Handle<Label> tvPrice_;
};

/// The card of the pack of that name; hidden and empty if the catalogue lacks it.
ui::View PackCard(IAPPackName name, PackLook look, IAPLocation location = IAPLocation::Shop);

}  // namespace sf
