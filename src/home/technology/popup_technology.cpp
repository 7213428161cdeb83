/*
 * Runs the research screen: a tap buys a research, a light runs over the tiles to the one drawn,
 * and a second popup presents it. BuyResearch has drawn and stored the result before the light
 * starts, so the animation decides nothing and may be cut short without loss. SetResearching
 * switches between the waiting state and the two buttons. Hide passes the progress on to the
 * hooks.
 */
#include "home/technology/popup_technology.h"

#include "economy/shop/offer_popups.h"
#include "economy/shop/shop_manager.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/hooks.h"
#include "foundation/kit/replay_tween.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/screen_hooks.h"
#include "foundation/storage/keys.h"
#include "home/technology/research.h"
#include "home/technology/technology.h"
#include "home/technology/technology_popups.h"
#include "home/upgrades/upgrade_widgets.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

constexpr float kHighlightStepSeconds = 0.15f;

}  // namespace

ui::View PopupTechnology::Build() {
  canCloseWithOverlay = true;
  // Tiles are bound in the order of TechnologyType, which lets AnimationRandom use the type's
  // number as a place in tiles_.
  const auto tile = [this](TechnologyType type) { return ui::Make<Technology>(type).Bind(tiles_); };
  ui::View hint =
      ui::Paper(ui::InkBody("tech_hint").TextSize(34), ui::InkValue().Tint(kGreenInk).Bind(tvAmountUpgrade_))
          .Gap(6)
          .Padding(28, 12)
          .Fill();
  // The three share one place, and SetResearching shows just one of them at a time.
  ui::View buttons = ui::Stack(ui::Pulsing(ui::Text("tech_researching")).Bind(waitText_),
                               ui::Make<UpgradeButton>()
                                   .Name("research")
                                   .Bind(upgradeButton_)
                                   .OnTap(this, &PopupTechnology::OnClickUpdateButton),
                               ui::Button("icons/check", "tech_complete", ui::Grey)
                                   .Fill()
                                   .Bind(completeButton_)
                                   .OnTap(this, &PopupTechnology::OnClickUpdateButton))
                         .Size(520, 168);
  ui::View content = ui::Column(ui::Grid(3, ui::Each(AllOf<TechnologyType>(), tile)).Gap(14),
                                ui::Row(std::move(hint), std::move(buttons)).Gap(14).FillWidth());
  return BelowCurrencyHud(ui::Dialog("tech_title", content.Width(1588), this, &PopupTechnology::Close));
}

void PopupTechnology::Show() {
  BasePopup::Show();
  ShowTexts();
  GameLanguage::Instance()->evtChangeFont.Connect(this, &PopupTechnology::ShowTexts);
  // Hide may have stopped AnimationRandom halfway, with the buttons hidden and input off, so each
  // showing starts from the idle state.
  SetResearching(false);
  PlayClick();
}

void PopupTechnology::Hide() {
  // Without this a call on a hidden popup would send the same user data again.
  if (!IsShowed()) return;
  StopTasks();
  UiHooks().UpdatePowerScoreEvent();
  Hooks().UpdateUserData({{Const::TECHNOLOGY_COUNT, ToText(PlayerData::Instance()->AmountUpgradeTechnology())},
                          {Const::TECHNOLOGY, Const::ValidStringDataType(Prefs().GetString(Const::TECHNOLOGY))}});
  BasePopup::Hide();
}

void PopupTechnology::ShowTexts() {
  for (const auto& tile : tiles_) tile->ShowText();
  upgradeButton_->SetPrice(CharacterData::Instance()->GetGoldForUpgradeTechnology());
  const int count = PlayerData::Instance()->AmountUpgradeTechnology();
  tvAmountUpgrade_->SetActive(count > 0);
  tvAmountUpgrade_->SetKey("tech_upgraded_times", count);
}

void PopupTechnology::OnClickUpdateButton() {
  GlobalEventManager::Instance()->OnButtonClick("tech_upgrade");
  PlayClick();
  // Has to come before the purchase: BuyResearch returns nothing both when all is complete and
  // when gold is short, and only the second should lead to the offer of gold.
  if (IsResearchComplete()) return EffectUIManager::Instance()->SpawnMess(GameLanguage::Get("tech_all_at_highest"));
  const std::optional<TechnologyType> drawn = BuyResearch();
  if (!drawn) return OfferMore(ShopManager::kGold);
  AnimationRandom(*drawn);
}

Task PopupTechnology::AnimationRandom(TechnologyType drawn) {
  SetResearching(true);
  // Once round all tiles, and on to the drawn one.
  const size_t steps = tiles_.size() + ToInt(drawn);
  for (size_t step = 1; step <= steps; ++step) {
    co_await Seconds(kHighlightStepSeconds);
    for (size_t i = 0; i < tiles_.size(); ++i) tiles_[i]->SetHighlighted(i == step % tiles_.size());
    SoundManager::Instance()->PlaySfxRewind("ui/switch_tab");
  }
  SetResearching(false);
  // The record was raised at the purchase, but the tiles are read anew only now, so the new level
  // does not give the result away while the light runs.
  ShowTexts();
  PopupCollectTechnology::Instance()->Show(drawn);
}

void PopupTechnology::SetResearching(bool researching) {
  // While the light runs, the popup takes no input and a tap beside it does not close it, so a
  // second research cannot be bought meanwhile.
  canCloseWithOverlay = interactable = !researching;
  waitText_->SetActive(researching);
  // Asked anew each time, since the research just bought may have been the last; the grey button
  // then takes this one's place.
  upgradeButton_->SetActive(!researching && !IsResearchComplete());
  completeButton_->SetActive(!researching && IsResearchComplete());
}

}  // namespace sf
