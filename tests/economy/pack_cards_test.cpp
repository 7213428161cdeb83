/*
 * Checks that a pack card shows the store's price text unchanged, even when it contains what looks
 * like colour and size markup.
 */
#include "economy/shop/iap_manager.h"
#include "economy/shop/offer_pack_shop.h"
#include "economy/shop/pack_looks.h"
#include "engine/ui/inspect.h"
#include "support/data_test.h"

namespace sf {
namespace {

using PackCards = DataTest;

TEST_F(PackCards, ShowTheStoresPriceTextAsItStands) {
  IAPManager::Instance()->Initialize();
  RunFor(0.5f);
  const IAPPack& pack = *IAPManager::Instance()->FindIAPPack(IAPPackName::StarterPack);
  // The store gives out its product as const; the price is replaced in place before the card is
  // made, so the card meets the odd text.
  auto* product = const_cast<Product*>(AppStore().FindProduct(pack.packID));
  ASSERT_NE(product, nullptr);
  product->priceText = "<color=#FF0000>4,99 <size=0>EUR";

  Scene().Add<Canvas>()->Append(PackCard(IAPPackName::StarterPack, PosterPackLook));
  Step();
  const auto shown = ui::ShownWidgets();
  EXPECT_TRUE(std::ranges::any_of(shown, [&](Widget* widget) { return ui::TextOf(*widget) == product->priceText; }));
}

}  // namespace
}  // namespace sf
