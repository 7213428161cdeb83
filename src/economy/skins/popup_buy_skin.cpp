/*
 * Joins the tabs, the preview and two lists of skins into one screen, and runs the tutorial on top
 * of it. ChangeTo is the one place that switches tabs: it records the type and shows either the
 * unit list or the statue list. Both lists share the same preview and report a change of dress,
 * upon which the tab's figure is redrawn. The tutorial is a chain of callbacks in which each step
 * sets up the next.
 */
#include "economy/skins/popup_buy_skin.h"

#include "economy/skins/skin_rules.h"
#include "economy/skins/skin_screen_skin.h"
#include "economy/skins/skin_statue_panel.h"
#include "economy/skins/skin_unit_panel.h"
#include "foundation/game_data.h"
#include "foundation/kit/replay_tween.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "home/confirm/popup_confirm.h"
#include "home/upgrades/guide_mask.h"
#include "home/upgrades/upgrade_select_bar.h"
#include "home/upgrades/upgrade_widgets.h"
#include "online/account/play_fap_manager.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

constexpr UnitType kStartSelectType = UnitType::SWORD;
constexpr float kTutorialDelay = 0.5f;

// Does nothing when no confirm popup is open beneath.
void ShowPreBattlePopup(bool shown) {
  if (PopupConfirm* beneath = PopupConfirm::Shown()) beneath->DisplayContainer(shown);
}

}  // namespace

ui::View PopupBuySkin::Build() {
  // The preview comes first because both panels below are given screen_, which is bound here.
  auto preview = ui::Column(ui::Make<UpgradeSelectBar>().Bind(tabs_), ui::Make<SkinScreenSkin>().Bind(screen_)).Gap(16);
  auto lists = ui::Well(ui::Make<SkinUnitPanel>(screen_).Bind(unitPanel_),
                        ui::Make<SkinStatuePanel>(screen_).Hidden().Bind(statuePanel_));
  auto content = ui::Row(std::move(preview), lists.Padding(6).Size(664, 780));
  auto hand = ui::Pulsing(ui::Icon("icons/hand", 140), 1.15f, 0.9f).IgnoreTouches().CenterAt(kTopRight, {-36, 140});

  tabs_->onSelected.Connect(this, &PopupBuySkin::ChangeTo);
  unitPanel_->onDressed.Connect(this, &PopupBuySkin::RedressTab);
  statuePanel_->onDressed.Connect(this, &PopupBuySkin::RedressTab);
  GameLanguage::Instance()->evtChangeFont.Connect(this, &PopupBuySkin::Refresh);
  return ui::Stack(BelowCurrencyHud(ui::Dialog("hub_skins", std::move(content), this, &PopupBuySkin::Close))
                       .Holding(hand.Hidden().Bind(tutorialHandClose_)),
                   ui::Stack().Cover().BlockTouches().Hidden().Bind(tutorialMask_), ui::Make<GuideMask>().Bind(guide_))
      .Fill();
}

void PopupBuySkin::ShowPopupSkin() {
  if (IsShowed()) return;
  GlobalEventManager::Instance()->OnClickTracking("skins");
  EffectUIManager::Instance()->hUDManager->SetActive(true);
  ShowPreBattlePopup(false);
  Show();
  // The tutorial opens on the tab of its own unit, since ShowTutorial looks for the gift's tile in
  // that unit's list.
  ChangeTo(NeedsSkinTutorial() ? kTutorialSkinUnit : kStartSelectType);
  if (NeedsSkinTutorial()) ShowTutorial();
}

void PopupBuySkin::Hide() {
  if (!IsShowed()) return;
  // Brought up to date before the upload below, which sends POWER_SCORE along with the rest.
  GlobalEventManager::UpdatePowerScore();
  if (GlobalSetting::Instance()->SCREEN() == GAME_SCREEN::LEVEL) {
    EffectUIManager::Instance()->hUDManager->SetActive(false);
  }
  PlayFapManager::Instance()->Upload(
      {Const::GEM, Const::GOLD, Const::SHARD, Const::POWER_SCORE, Const::UNIT_TALENT, Const::SKIN_STATUE_JSON});
  // The popup beneath was hidden by ShowPopupSkin, and comes back through this callback.
  HideThen([] { ShowPreBattlePopup(true); });
}

void PopupBuySkin::ChangeTo(UnitType type) {
  // The type starts as OTHER, so the first call always gets through. Because it is stored before
  // tabs_->ChangeTo, a selection event raised by that call would end here instead of going round
  // again.
  if (type == currentSelectedType_) return;
  currentSelectedType_ = type;
  tabs_->ChangeTo(type);
  const bool isStatue = type == UnitType::GOAL;
  unitPanel_->SetActive(!isStatue);
  statuePanel_->SetActive(isStatue);
  isStatue ? statuePanel_->OnStatueTabSelected() : unitPanel_->OnUnitTabSeleted(type);
}

void PopupBuySkin::RedressTab() {
  tabs_->TabOf(currentSelectedType_)->Find<UpgradeFigure>()->ShowOwn(currentSelectedType_);
}

// One of the two panels is active at a time, and that one is refreshed after a change of font.
void PopupBuySkin::Refresh() { statuePanel_->IsActive() ? statuePanel_->Refresh() : unitPanel_->Refresh(); }

Task PopupBuySkin::ShowTutorial() {
  // Blocks touches during the delay, before the guide has anything to point at.
  tutorialMask_->SetActive(true);
  co_await Seconds(kTutorialDelay);
  SkinUnitItem* gift = unitPanel_->TileOf(kTutorialSkin);
  // Scrolled into view first, so that the guide has a visible tile to point at.
  unitPanel_->ScrollToShow(gift);
  guide_->PointAt(gift, [this] { ShowTutorialBuySkin(); });
}

void PopupBuySkin::ShowTutorialBuySkin() {
  // Selects the gift as the current skin, which the last step relies on: GrantSelected takes no
  // argument and gives whatever is selected.
  unitPanel_->OnItemSelected(unitPanel_->TileOf(kTutorialSkin));
  guide_->PointAt(screen_->ShowTutorialBuySkin(), [this] { OnTutorialSkinClick(); });
}

void PopupBuySkin::OnTutorialSkinClick() {
  unitPanel_->GrantSelected();
  // With the skin granted, touches are let through again and the hand points out the close button.
  tutorialMask_->SetActive(false);
  guide_->SetActive(false);
  tutorialHandClose_->SetActive(true);
}

}  // namespace sf
