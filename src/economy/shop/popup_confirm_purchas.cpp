/*
 * Fills a reusable popup with the poster of a purchased pack. Show writes into the handles that
 * Build binds, so Build must have run before it.
 */
#include "economy/shop/popup_confirm_purchas.h"

#include "economy/shop/pack_looks.h"
#include "foundation/language/game_language.h"

namespace sf {

ui::View PopupConfirmPurchas::Build() {
  auto content =
      ui::Column(ui::Value().TextSize(46).Lines(1).Bind(tvContent_), ui::Stack().Size(1260, 560).Bind(pack_));
  return ui::Dialog("purchase_thanks", std::move(content)).Margin(0, 110, 0, 0);
}

void PopupConfirmPurchas::Show(const IAPPack& pack) {
  tvContent_->SetText(GameLanguage::Get("purchase_notice") + " " + GameLanguage::Get(pack.TitleKey()));
  // The poster of the previous pack is still here when the popup is shown again.
  pack_->DestroyChildren();
  pack_->Append(PosterPackLook(pack, ui::Button("btn_ok").OnTap(this, &PopupConfirmPurchas::Close)));
  BasePopup::Show();
}

}  // namespace sf
