/*
 * Builds an offer's card and switches its parts. Later children lie over earlier ones, so the rays
 * come first and the hand last. The constructor leaves the card as a hidden advert offer; its
 * owner fills it, sets its price and makes it visible.
 */
#include "battle_ui/offers/offer_button.h"

#include "foundation/kit/kit.h"
#include "foundation/kit/replay_tween.h"

namespace sf {

OfferButton::OfferButton(Image icon, std::string amount) {
  size = kSize;
  background = "hud/offer";
  anchor = kTopLeft;
  Append(ui::Spinning(ui::Icon("ui/rays", 132), 12).CenterAt(kTop, {0, 70}));
  Append(ui::Icon({}, 106).CenterAt(kTop, {0, 65}).Bind(picture_));
  Append(ui::Value().TextSize(34).Lines(1).Size(134, 44).At(kBottom, {0, -8}).Bind(amount_));
  Append(ui::Icon(ui::kAdvertIcon, 60).Name("iconVideo").CenterAt(kTopRight, {-18, 12}).Bind(iconVideo_));
  Append(ui::Stack(ui::Text("offer_free").TextSize(26).Lines(1))
             .Name("tvFree")
             .Background("ui/bar_green")
             .Height(42)
             .Padding(16, 0)
             .CenterAt(kTop, {0, 0})
             .Bind(tvFree_));
  // The hand covers part of the card, so it lets touches through to the button that it points at.
  Append(ui::Pulsing(ui::Icon("icons/hand", 150), 1.2f, 0.8f)
             .Name("hand")
             .IgnoreTouches()
             .CenterAt(kBottomRight, {0, 40})
             .Bind(hand_)
             .Hidden());
  SetOffer(icon, std::move(amount));
  SetFree(false);
  SetActive(false);
}

void OfferButton::SetOffer(Image icon, std::string amount, float zoom) {
  // Set on every call, so that the zoom of an earlier picture does not stay on the next one.
  picture_->scale = Vec2(zoom);
  picture_->image = icon;
  amount_->SetText(std::move(amount));
}

void OfferButton::SetFree(bool isFree) {
  // Exactly one of the two marks is visible: the free label or the advert icon.
  tvFree_->SetActive(isFree);
  iconVideo_->SetActive(!isFree);
}

}  // namespace sf
