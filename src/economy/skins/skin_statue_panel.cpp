/*
 * Lists the looks of the statue and handles their selection and purchase. A tap, a purchase and
 * the opening of the tab all end in Refresh, which redraws the tiles, passes the selected look to
 * the screen and then emits onDressed. Refresh reads the selection, so OnStatueTabSelected has to
 * run before it is called from outside.
 */
#include "economy/skins/skin_statue_panel.h"

#include "economy/skins/skin_rules.h"
#include "economy/skins/skin_screen_skin.h"
#include "foundation/game_data.h"
#include "foundation/popups/popup_notification.h"
#include "units/statues/skin_statue_manager.h"

namespace sf {
namespace {

constexpr const char* kComingSoon[] = {"Swordman3", "Spearman3", "Mage3"};

SkinStatueManager& Statues() { return *SkinStatueManager::Instance(); }

}  // namespace

SkinStatuePanel::SkinStatuePanel(SkinScreenSkin* screen) : screen_(screen) {
  for (const auto& skin : Statues().GetAllSkinStatue()) {
    SkinStatueItem* tile = Append(ui::Make<SkinStatueItem>(*skin).Bind(skinStatueItems_));
    tile->onTap.Connect(this, [this, tile] {
      PlayClick();
      OnItemSelected(tile);
    });
  }
  // These tiles stay out of skinStatueItems_, so they are neither refreshed nor selected, and get
  // no tap handler.
  for (const char* skeletonSkin : kComingSoon) Append(ui::Make<SkinStatueItem>(skeletonSkin));
  screen->onBuyStatueSkin.Connect(this, &SkinStatuePanel::OnClickBuySkinStatue);
}

void SkinStatuePanel::OnStatueTabSelected() {
  for (const auto& tile : skinStatueItems_) {
    // Compares addresses: the equipped look and the tile's look both come from the manager.
    if (&tile->Info() == Statues().CURRENTSKIN()) currentItemSelect_ = tile;
  }
  Refresh();
}

void SkinStatuePanel::OnItemSelected(SkinStatueItem* tile) {
  const int id = tile->Info().ID;
  currentItemSelect_ = tile;
  // A look that is not bought is still selected, as a preview, but the statue keeps its present
  // one.
  if (Statues().HasBought(id) && id != Statues().CURRENTSKIN()->ID) Statues().Equip(id);
  Refresh();
}

void SkinStatuePanel::Refresh() {
  for (const auto& tile : skinStatueItems_) {
    tile->Refresh();
    tile->SetSelected(tile.Get() == currentItemSelect_);
  }
  screen_->UpdateSkinStatueDisplay(currentItemSelect_->Info());
  onDressed();
}

void SkinStatuePanel::OnClickBuySkinStatue() {
  const SkinStatueBase& skin = currentItemSelect_->Info();
  // Covers both currencies before either is taken, so a refused purchase costs nothing.
  if (const char* shortfall = StatueSkinShortfall(skin)) return ShowNotice(GameLanguage::Get(shortfall));
  PlayerData::Instance()->AddGold(-skin.goldPrice);
  PlayerData::Instance()->AddShard(-skin.shardPrice);
  Statues().Bought(skin.ID);
  // Has to follow Bought: the look now counts as bought, so selecting it again equips it.
  OnItemSelected(currentItemSelect_);
  SoundManager::Instance()->PlaySfxRewind("rewards/upgrade");
  screen_->ShowEffect();
}

}  // namespace sf
