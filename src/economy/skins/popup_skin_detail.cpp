/*
 * Presents one skin for one unit, with a single button that buys it or puts it on. Show stores the
 * pair in type_ and skin_, and the later steps work from those two fields. Ownership decides both
 * the button's text and what a tap does, so buying and wearing take two taps. A purchase is paid
 * for, reported and unlocked, in that order.
 */
#include "economy/skins/popup_skin_detail.h"

#include "economy/shop/offer_popups.h"
#include "economy/shop/shop_manager.h"
#include "economy/skins/skin_rules.h"
#include "economy/skins/skin_texts.h"
#include "foundation/game_data.h"
#include "home/upgrades/upgrade_widgets.h"
#include "online/analytics/global_event_manager.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

constexpr float kActionDelay = 0.2f;

/// The reports have words for the sets up to FIRE only.
SkinName ReportedName(UnitSkin skin) { return skin <= UnitSkin::FIRE ? SkinName{ToInt(skin)} : SkinName::SpecialSkin; }

void ReportPurchase(UnitType type, const SkinProperty& row) {
  GlobalEventManager& events = *GlobalEventManager::Instance();
  const UnitName unit = GlobalEventManager::UnitTypeToUnitName(type);
  // The source joins two words with an underscore, the unit's and then the skin's. Sets beyond
  // FIRE share one word, so the reports cannot tell them apart.
  const std::string source = EventWord(unit) + "_" + EventWord(ReportedName(row.type));
  row.gemUnlock ? events.OnSpendGem(source, row.price) : events.OnSpendCoin(source, row.price);
  events.OnGetSkin(unit, ReportedName(row.type));
}

}  // namespace

ui::View PopupSkinDetail::Build() {
  auto stage = ui::Stack(ui::Make<UpgradeFigure>(60).Margin(0, 0, 0, 76).Bind(figure_),
                         ui::Value().TextSize(44).Size(380, 100).At(kTop, {0, 10}).Bind(skinName_))
                   .Background("skins/stage");
  auto details =
      ui::Column(ui::Paper(ui::InkBody().TextSize(48).Bind(effectText_)).Fill(),
                 ui::Button("skin_use").Size(kFill, 140).Bind(buttonText_).OnTap(this, &PopupSkinDetail::GetButton));
  buttonText_->style.size = 56;
  return ui::Dialog("hub_skins", ui::Row(stage.Size(420, 632), details.Size(620, 632)), this, &PopupSkinDetail::Close);
}

void PopupSkinDetail::Show(UnitType type, UnitSkin skin) {
  // Stored before SetButton is called, as it reads both fields to choose the text.
  type_ = type;
  skin_ = skin;
  figure_->ShowUnit(type, skin, kPlayerTint);
  skinName_->SetText(GameLanguage::LocalizeUnitName(skin, type));
  effectText_->SetText(DataManager::Instance()->SKIN().GetSkinProperty(skin).LocalizedDescription());
  SetButton();
  BasePopup::Show();
}

void PopupSkinDetail::SetButton() {
  // An owned skin shows the word for using it, any other its price.
  if (OwnsSkin(type_, skin_)) return buttonText_->SetKey("skin_use");
  buttonText_->SetText(SkinPriceText(DataManager::Instance()->SKIN().GetSkinProperty(skin_)));
}

Task PopupSkinDetail::GetButton() {
  PlayClick();
  co_await Seconds(kActionDelay);
  // Ownership is read after the delay, not at the tap. A second tap that gets here once the first
  // has bought the skin therefore equips it instead of paying again.
  if (!OwnsSkin(type_, skin_)) co_return Buy();
  UnitUpgrade::Instance()->SetEquipSkin(type_, skin_);
  GlobalEventManager::Instance()->UseSkin(GlobalEventManager::UnitTypeToUnitName(type_), ReportedName(skin_));
  Hide();
}

void PopupSkinDetail::Buy() {
  SkinData& skins = DataManager::Instance()->SKIN();
  const SkinProperty& row = skins.GetSkinProperty(skin_);
  // Payment comes first, so a refusal leaves the skin locked and unreported. The player is then
  // led to an offer, with the shop's scroll position matching the currency of the price.
  if (!PayForSkin(row)) return OfferMore(row.gemUnlock ? ShopManager::kGems : ShopManager::kGold);
  ReportPurchase(type_, row);
  skins.Unlock(type_, skin_);
  figure_->Cheer();
  // Must follow Unlock, so that the price gives way to the word for using the skin. The popup
  // stays open for that next tap.
  SetButton();
}

}  // namespace sf
