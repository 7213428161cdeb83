/*
 * Wraps one pack in a card whose layout comes from the caller's look function, while the buy
 * button and its behaviour are made here. The constructor fills the card from what is known at
 * once, and Awake then connects it to the purchase manager, whose events refresh the price and
 * hide a sold-out pack.
 */
#include "economy/shop/offer_pack_shop.h"

#include "economy/shop/iap_manager.h"
#include "foundation/audio/sound_manager.h"
#include "online/analytics/global_event_manager.h"

namespace sf {

OfferPackShop::OfferPackShop(IAPPack pack, PackLook look, IAPLocation location)
    : pack_(std::move(pack)), location_(location) {
  name = pack_.packID;
  // The look places the button, but its label is bound here to tvPrice_, so ShowPrice has to come
  // after this line.
  Append(look(pack_, ui::Button("shop_buy").Name("buy").Bind(tvPrice_).OnTap(this, &OfferPackShop::OnBuyClick)));
  ShowPrice();
  ResetStat();
}

void OfferPackShop::Awake() {
  IAPManager& store = *IAPManager::Instance();
  store.EvtInitialized.Connect(this, &OfferPackShop::ShowPrice);
  store.EvtPackGranted.Connect(this, &OfferPackShop::ResetStat);
  // The game may have been launched without a connection.
  store.Initialize();
}

void OfferPackShop::ShowPrice() {
  // Without product details the label keeps its text, and EvtInitialized brings another try.
  if (const Product* product = IAPManager::GetProductInfo(pack_)) tvPrice_->SetPlainText(product->priceText);
}

void OfferPackShop::OnBuyClick() {
  PlayClick();
  GlobalEventManager::Instance()->OnIAPClick(pack_.iapPackName, location_);
  if (!pack_.eventName.empty()) GlobalEventManager::Instance()->OnClickTracking(pack_.eventName);
  IAPManager::Instance()->Request(pack_, location_);
  onBuyClick();
}

ui::View PackCard(IAPPackName name, PackLook look, IAPLocation location) {
  const IAPPack* pack = IAPManager::Instance()->FindIAPPack(name);
  // A hidden stack stands in for the card, so that callers can go on chaining calls such as Size.
  if (!pack) return ui::Stack().Hidden();
  return ui::Make<OfferPackShop>(*pack, look, location);
}

}  // namespace sf
