#pragma once

#include "foundation/popups/popup.h"
#include "home/hub/offer_packs.h"
#include "online/analytics/vocabulary.h"

namespace sf {

/// The content of a popup that offers one special pack. Its close button comes late, and works once it has landed.
class PackOffer : public Widget {
 public:
  PackOffer(IAPPackName pack, BasePopup* popup);

 private:
  void Start() override;
  Task SlideCloseButtonIn();
  void Close();

  Handle<BasePopup> popup_;
  Handle<Widget> xRect_;
  bool canClose_ = false;
};

/// Offers the pack that doubles gold and opens the third talent slots.
class PopupLimitedPack : public SingletonPopup<PopupLimitedPack> {
  ui::View Build() override { return ui::Make<PackOffer>(IAPPackName::InfinityPack, this); }
};

/// Offers the starter pack.
class PopupLimitedStarterPack : public SingletonPopup<PopupLimitedStarterPack> {
  ui::View Build() override { return ui::Make<PackOffer>(IAPPackName::StarterPack, this); }
};

void ShowOffer(OfferPack pack);
/// For a player who cannot pay: the starter pack or, once that is bought, the shop at this scroll position.
void OfferMore(float shopScroll);

}  // namespace sf
