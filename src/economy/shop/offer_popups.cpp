/*
 * Builds the popups' shared offer and decides which offer a player gets to see. The dialog starts
 * with its close button hidden; a task started in Start slides the button in and then sets
 * canClose_, which Close checks. A granted pack hides the popup directly, without that check.
 */
#include "economy/shop/offer_popups.h"

#include "economy/shop/iap_manager.h"
#include "economy/shop/offer_pack_shop.h"
#include "economy/shop/shop_manager.h"
#include "engine/platform/store.h"
#include "foundation/overlay/effect_ui_manager.h"

namespace sf {
namespace {

constexpr float kCloseDelay = 1;
constexpr float kSlideSeconds = 1;
const Vec2 kSlide{160, 0};

}  // namespace

PackOffer::PackOffer(IAPPackName pack, BasePopup* popup) : popup_(popup) {
  Append(ui::Dialog(PackTitleKey(pack), PackCard(pack, PosterPackLook).Size(1260, 560)).Margin(0, 90, 0, 0))
      ->Append(ui::CloseButton().CenterAt(kTopRight, {-22, 22}).Hidden().Bind(xRect_).OnTap(this, &PackOffer::Close));
  Append(RemoveAdsInfoButton().At(kBottomLeft, {68, -74}));
  // There is no card to find when the catalogue lacks the pack. A tap on buy goes through the same
  // Close as the button, so it too is ignored until canClose_ is set.
  if (auto* card = Find<OfferPackShop>()) card->onBuyClick.Connect(this, &PackOffer::Close);
}

void PackOffer::Start() {
  EffectUIManager::Instance()->hUDManager->SetActive(true);
  // One who buys before the popup may close is not left looking at the offer.
  IAPManager::Instance()->EvtPackGranted.Connect(this, [this] { popup_->Hide(); });
  SlideCloseButtonIn();
}

Task PackOffer::SlideCloseButtonIn() {
  co_await Seconds(kCloseDelay);
  xRect_->SetActive(true);
  // The button is first shifted by 160 and then moved back by as much, so it ends where the layout
  // put it.
  xRect_->position += kSlide;
  xRect_->alpha = 0;
  xRect_->FadeTo(1, kSlideSeconds);
  // The fade is not awaited and runs beside this move, so closing is allowed about two seconds
  // after Start: one of delay, one of sliding.
  co_await xRect_->MoveBy(-kSlide, kSlideSeconds);
  canClose_ = true;
}

void PackOffer::Close() {
  if (canClose_) popup_->Close();
}

void ShowOffer(OfferPack pack) {
  pack == OfferPack::Limited ? PopupLimitedPack::Instance()->Show() : PopupLimitedStarterPack::Instance()->Show();
}

void OfferMore(float shopScroll) {
  if (IsOnOffer(OfferPack::Starter)) return PopupLimitedStarterPack::Instance()->Show();
  if (Prefs().GetInt(kBoughtStarterKey) != 0) ShopManager::Instance()->Show(shopScroll);
}

}  // namespace sf
