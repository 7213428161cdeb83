/*
 * Starts the purchases and answers two screen hooks, one that opens the shop at a scroll position
 * and one that puts the remove-ads card into a place the screen supplies. The screens thus need
 * not know the shop.
 */
#include "app/startup/steps.h"
#include "economy/shop/iap_manager.h"
#include "economy/shop/offer_pack_shop.h"
#include "economy/shop/shop_manager.h"
#include "foundation/screen_hooks.h"

namespace sf {

void StartShop(Node& owner) {
  IAPManager::Instance()->Initialize();
  UiHooks().OpenShop.Connect(&owner, [](float scroll) { ShopManager::Instance()->Show(scroll); });
  UiHooks().FillRemoveAdsOffer.Connect(
      &owner, [](Widget* place) { place->Append(PackCard(IAPPackName::RemoveAds, PlainPackLook).Size(400, 420)); });
}

}  // namespace sf
