/*
 * Lays out the boosters on sale above a bar of the owned ones, and keeps the two in step. A tap on
 * an owned icon scrolls to its card, and a purchase on a card rebuilds the bar. Both paths pass a
 * booster id and mark the matching card.
 */
#include "economy/shop/power_up_shop.h"

#include "economy/shop/pack_power_up.h"
#include "economy/shop/skill_controler.h"
#include "foundation/game_data.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "home/upgrades/upgrade_widgets.h"
#include "online/account/play_fap_manager.h"

namespace sf {
namespace {

constexpr float kSnapSeconds = 0.3f;

}  // namespace

ui::View PowerUpShop::Build() {
  const auto card = [this](const Powerup& booster) {
    auto view = ui::Make<PackPowerUp>(booster).Bind(lsPackPowerUp_);
    view->onBought.Connect(this, [this, id = booster.id] { OnBought(id); });
    return view;
  };
  auto cards = ui::ScrollGrid(2, ui::Each(DataManager::Instance()->powerup_data.Powerups, card)).Gap(10).Padding(8);
  auto owned = ui::Row(ui::Text("shop_your_boosters").Width(220), ui::Make<SkillControler>().Fill().Bind(owned_));
  // owned_ is bound by the line above, so the connection cannot be made earlier.
  owned_->onSkillClick.Connect(this, &PowerUpShop::SnapTo);
  auto content = ui::Column(ui::Well(cards.Bind(scrollRect_)).Padding(6).Fill(), owned.Size(kFill, 148));
  return BelowCurrencyHud(ui::Dialog("hub_boosters", content.Gap(14).Size(1744, 780), this, &PowerUpShop::Close));
}

void PowerUpShop::Show() {
  EffectUIManager::Instance()->hUDManager->SetActive(true);
  BasePopup::Show();
}

void PowerUpShop::Hide() {
  // Tested before the base class hides the popup, so that hiding one that is not shown uploads
  // nothing.
  if (IsShowed()) PlayFapManager::Instance()->Upload({Const::BOOSTER_JSON, Const::GEM});
  BasePopup::Hide();
}

void PowerUpShop::SnapTo(int id) {
  Highlight(id);
  for (const auto& card : lsPackPowerUp_) {
    if (card->idPack == id) scrollRect_->ScrollToShow(card, kSnapSeconds);
  }
}

void PowerUpShop::Highlight(int id) {
  // Goes through all the cards, which also clears the previous mark. An id without a card leaves
  // none marked.
  for (const auto& card : lsPackPowerUp_) card->SetHighlighted(card->idPack == id);
}

void PowerUpShop::OnBought(int id) {
  Highlight(id);
  // The rebuild has to come first: a booster bought for the first time has no icon for Celebrate
  // until then.
  owned_->CheckDataAndSetUp();
  owned_->Celebrate(id);
}

}  // namespace sf
