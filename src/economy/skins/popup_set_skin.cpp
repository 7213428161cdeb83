#include "economy/skins/popup_set_skin.h"

#include "economy/shop/offer_pack_shop.h"
#include "foundation/data_manager.h"
#include "foundation/language/game_language.h"
#include "home/upgrades/upgrade_widgets.h"
#include "units/skins/skin_mix.h"

namespace sf {

ui::View PopupSetSkin::Build() {
  const auto figure = [this](UnitType) {
    return ui::Stack(ui::Make<UpgradeFigure>(39).Margin(0, 0, 0, 24).Bind(figures_))
        .Background("ui/card_sky")
        .Size(270, 310);
  };
  auto offer = ui::Column(ui::Paper(ui::InkBody().Bind(infoSet_)).Fill(),
                          PackCard(IAPPackName::ChestOfGems, SmallPackLook, IAPLocation::SkinSet).Size(kFill, 360));
  auto content = ui::Row(ui::Grid(3, ui::Each(kTrainableTypes, figure)), offer.Size(440, 640));
  return ui::Dialog("hub_skins", std::move(content), this, &PopupSetSkin::Close).Bind(title_);
}

void PopupSetSkin::Show(UnitSkin skin) {
  // The skin's word is made to follow a unit's name, so on its own it needs the word for a set around it.
  title_->SetKey("skin_set_title", GameLanguage::Get("skin_name_" + ToLower(NameOf(skin))));
  infoSet_->SetText(DataManager::Instance()->SKIN().GetSkinProperty(skin).LocalizedDescription());
  for (size_t i = 0; i < figures_.size(); ++i) figures_[i]->ShowUnit(kTrainableTypes[i], skin, kPlayerTint);
  BasePopup::Show();
}

}  // namespace sf
