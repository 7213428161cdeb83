/*
 * Builds the buttons that the hub and the map share, and the pair of offer pack buttons. One name
 * drives the widget's name, its icon and its caption, so the three have to agree with the assets
 * and texts. OfferPackButtons passes taps on through onTap and shows or hides its packs in
 * ResetOfferPack.
 */
#include "home/menu_buttons.h"

#include "economy/shop/iap_manager.h"
#include "foundation/kit/replay_tween.h"

namespace sf {
namespace ui {
namespace {

// The name "shop" gives the image "hub/shop" here and the text key "hub_shop" below.
Image IconOf(const std::string& name) { return "hub/" + name; }

ViewOf<Label> CaptionOf(const std::string& name) { return Text("hub_" + name).TextSize(28).Lines(1); }

}  // namespace

ViewOf<sf::Button> MenuIcon(const std::string& name) {
  return Tappable(Icon("hub/medallion", 120).At(kTop, {0, 4}), Icon(IconOf(name), 108).At(kTop, {0, 2}),
                  CaptionOf(name).MaxSize(150).At(kBottom))
      .Name(name)
      .Size(140, 136);
}

ViewOf<ChunkyButton> MenuTile(const std::string& name, Hue hue) {
  return Make<ChunkyButton>(hue)
      .Name(name)
      .MinSize(0)
      .Size(184, 156)
      .Padding(8, 0, 8, 22)
      .Align(kBottom)
      .Holding(Icon(IconOf(name), 128).At(kTop, {0, -26}), CaptionOf(name));
}

ViewOf<ChunkyButton> LeadButton(const std::string& name, Image icon, std::string titleKey, Handle<Label>& caption) {
  return Make<ChunkyButton>(Green).Name(name).Size(584, 176).Holding(
      Pulsing(Icon(icon, 132)), Column(Text(std::move(titleKey)).TextSize(64).Lines(1),
                                       Value().TextSize(38).Tint(kGoldText).Lines(1).Bind(caption))
                                    .Gap(0)
                                    .FillWidth());
}

}  // namespace ui

OfferPackButtons::OfferPackButtons(Flow direction) {
  flow = direction;
  gap = 12;
  const auto add = [this](OfferPack pack, const std::string& name) {
    Append(ui::Stack(ui::Spinning(ui::Icon("ui/rays", 210).Tint(kGoldText), 14).CenterAt(kCenter, {0, -6}),
                     ui::MenuIcon(name).OnTap(this, [this, pack] { onTap(pack); }))
               .Bind(buttons_[pack]));
  };
  add(OfferPack::Limited, "limited_pack");
  add(OfferPack::Starter, "starter_pack");
  IAPManager::Instance()->EvtPackGranted.Connect(this, &OfferPackButtons::ResetOfferPack);
  // Sets the first state by hand, as the signal fires only when a pack is granted later.
  ResetOfferPack();
}

void OfferPackButtons::ResetOfferPack() {
  for (const auto& [pack, button] : buttons_) button->SetActive(IsOnOffer(pack));
}

}  // namespace sf
