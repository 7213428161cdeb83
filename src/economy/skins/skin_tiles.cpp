/*
 * Builds the tiles of the skin lists and keeps their price and worn mark up to date. SkinTile owns
 * the shared parts, and the two kinds of tile work out price and state and hand them to ShowState.
 * A tile holds just the key of its skin and looks the data up when asked. The panels call Refresh
 * after a change, since a tile does not notice one by itself.
 */
#include "economy/skins/skin_tiles.h"

#include "economy/skins/skin_rules.h"
#include "economy/skins/skin_texts.h"
#include "foundation/game_data.h"
#include "home/upgrades/upgrade_widgets.h"
#include "units/skins/skin_mix.h"
#include "units/statues/skin_statue_manager.h"

namespace sf {
namespace {

constexpr float kFigureZoom = 26;

}  // namespace

SkinTile::SkinTile() {
  size = {200, 232};
  padding = {};
  Append(ui::Icon("ui/glow", 196).Alpha(0.5f).CenterAt(kCenter));
  Append(ui::Make<UpgradeFigure>(kFigureZoom).Margin(0, 0, 0, 46).Bind(figure_));
  Append(ui::Stack(ui::Value().TextSize(32).Bind(priceDisplay_))
             .Background("skins/price_strip")
             .Width(184)
             .Padding(8, 5)
             .At(kBottom, {0, -8})
             .Bind(priceStrip_));
  Append(ui::Icon("skins/equipped", 62).Name("equipped").At(kTopRight, {-6, 6}).Bind(equipIcon_));
}

void SkinTile::SetComingSoon() {
  // Set before ShowState, which reads it; it also keeps a later Refresh from bringing the price
  // strip back.
  isComingSoon_ = true;
  ShowState({}, false);
  // Appended last, to lie over the figure. A second call would add a second cover.
  Append(ui::Column(ui::Icon("icons/lock", 64), ui::Text("skin_coming_soon").TextSize(30))
             .Gap(4)
             .Padding(14)
             .Background("upgrades/shade")
             .Cover());
}

void SkinTile::ShowState(std::string price, bool isEquipped) {
  // Has to come before the next line, which moves the price away.
  priceStrip_->SetActive(!price.empty() && !isComingSoon_);
  priceDisplay_->SetText(std::move(price));
  equipIcon_->SetActive(isEquipped);
}

// The figure has nothing to show until Set names a unit type.
SkinUnitItem::SkinUnitItem(const SkinProperty& row) : skin(row.type) { name = "skin_" + ToLower(NameOf(skin)); }

const SkinProperty& SkinUnitItem::Row() const { return DataManager::Instance()->SKIN().GetSkinProperty(skin); }

void SkinUnitItem::Set(UnitType unit) { figure_->ShowUnit(unit, skin, kPlayerTint); }

void SkinUnitItem::Refresh(UnitType unit) {
  const std::string price =
      Format("<color={0}>{1}</color>", Row().gemUnlock ? "#FA4DFF" : "#FFE52C", SkinPriceText(Row()));
  // The empty string is what hides the price strip of an owned skin.
  ShowState(OwnsSkin(unit, skin) ? "" : price, UnitUpgrade::Instance()->IsEquipSkin(unit, skin));
}

SkinStatueItem::SkinStatueItem(const SkinStatueBase& skin) : id_(skin.ID) {
  name = Format("statue_{0}", id_);
  figure_->ShowStatue(skin.skeletonSkinName);
}

// Sets no id, so Info and Refresh are not meant for such a tile; it takes no taps either.
SkinStatueItem::SkinStatueItem(std::string skeletonSkin) {
  interactable = false;
  figure_->ShowStatue(std::move(skeletonSkin));
  SetComingSoon();
}

const SkinStatueBase& SkinStatueItem::Info() const { return *SkinStatueManager::Instance()->GetSkinStatueByID(id_); }

void SkinStatueItem::Refresh() {
  const SkinStatueManager& statues = *SkinStatueManager::Instance();
  ShowState(statues.HasBought(id_) ? "" : StatuePriceText(Info()), statues.CURRENTSKIN()->ID == id_);
}

SkinTileList::SkinTileList() : ScrollView(Flow::Grid) {
  columns = 3;
  gap = 12;
  padding = {10, 10, 10, 10};
}

}  // namespace sf
