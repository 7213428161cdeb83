/*
 * Lists the skins of one unit type and handles selection, purchase and adverts for them.
 * OnUnitTabSeleted sets the type and the first selection, which the other methods rely on, so it
 * has to run before them. Each change ends in Refresh, which redraws the tiles, hands the selected
 * row to the screen and then emits onDressed.
 */
#include "economy/skins/skin_unit_panel.h"

#include "economy/skins/skin_rules.h"
#include "economy/skins/skin_screen_skin.h"
#include "foundation/game_data.h"
#include "foundation/popups/popup_notification.h"
#include "foundation/util/lists.h"
#include "online/ads/ads_manager.h"

namespace sf {

SkinUnitPanel::SkinUnitPanel(SkinScreenSkin* screen, const std::vector<UnitSkin>& lockedList) : screen_(screen) {
  for (const SkinProperty& row : DataManager::Instance()->SKIN().SkinPropertyData) {
    SkinUnitItem* tile = Append(ui::Make<SkinUnitItem>(row).Bind(skinUnitItems_));
    // The tile can still be tapped for a preview; the screen hides its buy and advert buttons.
    if (Contains(lockedList, row.type)) tile->SetComingSoon();
    tile->onTap.Connect(this, [this, tile] {
      PlayClick();
      // A tap on the selected tile clicks but changes nothing.
      if (tile != currentItemSelect_) OnItemSelected(tile);
    });
  }
  screen->onBuyUnitSkin.Connect(this, &SkinUnitPanel::OnClickBuySkinUnit);
  screen->onVideoReward.Connect(this, &SkinUnitPanel::OnVideoRewardClick);
}

SkinUnitItem* SkinUnitPanel::TileOf(UnitSkin skin) const {
  const auto* found = FindBy(
      skinUnitItems_, [](const auto& tile) { return tile->skin; }, skin);
  // at() throws if the table gave no tiles at all.
  return found ? *found : skinUnitItems_.at(0);
}

void SkinUnitPanel::OnUnitTabSeleted(UnitType unit) {
  unit_ = unit;
  for (const auto& tile : skinUnitItems_) tile->Set(unit);
  // The selection follows what the type wears, so a skin previewed for another type is dropped.
  currentItemSelect_ = TileOf(UnitUpgrade::Instance()->GetEquipSkinOf(unit));
  Refresh();
  ScrollToShow(currentItemSelect_);
}

void SkinUnitPanel::OnItemSelected(SkinUnitItem* tile) {
  currentItemSelect_ = tile;
  // Worn at once if owned; otherwise the tap is just a preview and the type keeps its skin.
  if (OwnsSkin(unit_, tile->skin)) UnitUpgrade::Instance()->SetEquipSkin(unit_, tile->skin);
  Refresh();
}

void SkinUnitPanel::Refresh() {
  for (const auto& tile : skinUnitItems_) {
    tile->Refresh(unit_);
    tile->SetSelected(tile.Get() == currentItemSelect_);
  }
  screen_->UpdateSkinUnitDisplay(currentItemSelect_->Row(), unit_, currentItemSelect_->IsComingSoon());
  onDressed();
}

void SkinUnitPanel::OnClickBuySkinUnit() {
  const SkinProperty& row = currentItemSelect_->Row();
  // A refused payment takes nothing, so the notice is the one thing left to do.
  if (PayForSkin(row)) return GrantSelected();
  ShowNotice(GameLanguage::Get(row.gemUnlock ? "notice_not_enough_gem" : "notice_not_enough_coin"));
}

// Takes no payment itself. GrantSkin comes before Refresh, so that the tiles and the buttons
// already show the skin as owned and worn.
void SkinUnitPanel::GrantSelected() {
  GrantSkin(unit_, currentItemSelect_->skin);
  Refresh();
  SoundManager::Instance()->PlaySfxRewind("rewards/upgrade");
  screen_->ShowEffect();
}

void SkinUnitPanel::OnVideoRewardClick() {
  // The advert counts for the skin it was started for, whatever has become of the screen meanwhile.
  const auto count = [panel = Handle(this), unit = unit_, row = currentItemSelect_->Row()] {
    // Counts even if the panel is gone: unit and row are copies taken when the button was tapped.
    // The panel itself is held by a handle and tested before use.
    CountAdvertFor(unit, row);
    if (panel && panel->IsActiveInTree()) panel->Refresh();
  };
  AdsManager::Instance()->ShowVideoFor(AdsLocation::AdForSkin, count);
}

}  // namespace sf
