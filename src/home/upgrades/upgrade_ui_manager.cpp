/*
 * Puts the upgrade screen together and decides what happens on opening and leaving it. Build
 * connects the parts by signals: a chosen tab fills the info panel, the talent list switches the
 * slot mask, and the tutorial reports its end. The handles bound there serve the later methods.
 * Hide first sends the army off and then, like the end of the tutorial, goes through Leave.
 */
#include "home/upgrades/upgrade_ui_manager.h"

#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/hooks.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/screen_hooks.h"
#include "foundation/storage/keys.h"
#include "home/talents/talent_info.h"
#include "home/upgrades/upgrade_events.h"
#include "home/upgrades/upgrade_info.h"
#include "home/upgrades/upgrade_select_bar.h"
#include "home/upgrades/upgrade_tutorial.h"
#include "home/upgrades/upgrade_widgets.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

bool IsOverMap() { return GlobalSetting::Instance()->SCREEN() == GAME_SCREEN::LEVEL; }

// Texts are read from the store as they stand, while gold and power come from the live profile,
// with power rounded to a whole number.
void UploadArmy() {
  const auto stored = [](const char* key) { return Const::ValidStringDataType(Prefs().GetString(key)); };
  const PlayerData& profile = *PlayerData::Instance();
  Hooks().UpdateUserData({{Const::GOLD, ToText(profile.Gold())},
                          {Const::POWER_SCORE, ToText(RoundToInt(profile.POWER()))},
                          {Const::STATUE_LEVEL, stored(UnitUpgrade::KEY_STATUE_UPGRADE)},
                          {Const::UNIT_TALENT, stored(UnitUpgrade::KEY_UNIT_TALENT)},
                          {Const::UNIT_LEVEL, stored(UnitUpgrade::KEY_UNIT_UPGRADE)}});
}

}  // namespace

ui::View UpgradeUIManager::Build() {
  Handle<UpgradeSelectBar> tabs;
  Handle<UpgradeInfo> panel;
  Handle<TalentInfo> talents;
  ui::View content =
      ui::Row(ui::Column(ui::Make<UpgradeSelectBar>().Bind(tabs), ui::Make<UpgradeInfo>().Bind(panel)).Gap(16),
              ui::Make<TalentInfo>().Size(664, 780).Bind(talents));
  ui::View dialog = BelowCurrencyHud(ui::Dialog("upgrade_title", std::move(content), this, &UpgradeUIManager::Close));
  // Made after the dialog, because it needs both the bound tabs and the close button found inside
  // the finished dialog.
  auto tutorial = ui::Make<UpgradeTutorial>(tabs, dialog->Find<Widget>("close")).Bind(tutorial_);

  tabs->onSelected.Connect(panel.Get(), &UpgradeInfo::ShowUnitInfo);
  talents->onEquipMode.Connect(this, &UpgradeUIManager::OnEquipMode);
  tutorial_->onFinished.Connect(this, &UpgradeUIManager::OnTutorialFinished);
  return ui::Stack(std::move(dialog), BuildEquipMask(), std::move(tutorial)).Fill();
}

ui::View UpgradeUIManager::BuildEquipMask() {
  // Cancelling only tells TalentInfo; the mask itself is shown and hidden in OnEquipMode.
  const auto cancel = [] {
    PlayClick();
    TalentInfo::Instance()->SetMaskEquipOff();
  };
  auto mask = ui::Make<UpgradeMask>().Bind(equipMask_);
  mask->Window().Append(
      ui::Panel(ui::Text("talent_choose_slot").TextSize(44), ui::Button("talent_cancel", ui::Red).OnTap(this, cancel))
          .Width(620)
          .CenterAt(kBottom, {0, 24})
          .Pivot(kTop));
  return mask;
}

void UpgradeUIManager::Show() {
  GlobalEventManager::Instance()->OnClickTracking("upgrade");
  EffectUIManager::Instance()->hUDManager->SetActive(true);
  UpgradeEvents().ScreenShown(true);
  BasePopup::Show();
  // The second test keeps a repeated Show from throwing a running tutorial back to its first step.
  if (GlobalSetting::Instance()->isShowTutorial && !tutorial_->IsActive()) tutorial_->ShowTutClickSword();
}

void UpgradeUIManager::Hide() {
  // Without this, a call on a hidden screen would upload and leave again.
  if (!IsShowed()) return;
  UiHooks().UpdatePowerScoreEvent();
  UploadArmy();
  Leave();
}

void UpgradeUIManager::OnEquipMode(bool on) {
  if (on) return equipMask_->Reveal(TalentInfo::Instance()->Slots());
  equipMask_->SetActive(false);
}

void UpgradeUIManager::OnTutorialFinished() {
  if (IsOverMap()) UpgradeEvents().TutorialEndedOnMap();
  Leave();
}

void UpgradeUIManager::Leave() {
  // Must be cleared on leaving, or the next Show would start the tutorial again.
  if (tutorial_->IsActive()) GlobalSetting::Instance()->isShowTutorial = false;
  // Show turns the HUD on wherever it is called; over the map it has to go off again.
  if (IsOverMap()) EffectUIManager::Instance()->hUDManager->SetActive(false);
  HideThen([] { UpgradeEvents().ScreenShown(false); });
}

}  // namespace sf
