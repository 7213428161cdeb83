/*
 * Leads the player through a first upgrade: the swordsman's tab, the buy button, the first talent,
 * its slot, and the close button. Most steps point the mask at a control and hand over an action
 * that starts the next step. The buy button is the exception: it receives the real tap, and the
 * tutorial moves on through onUpgraded. The talent steps are left out when they do not apply.
 */
#include "home/upgrades/upgrade_tutorial.h"

#include "foundation/data_manager.h"
#include "foundation/profile/player_data.h"
#include "home/talents/talent_info.h"
#include "home/talents/talent_slots.h"
#include "home/upgrades/upgrade_info.h"
#include "home/upgrades/upgrade_rules.h"
#include "home/upgrades/upgrade_select_bar.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

constexpr UnitType kPupil = UnitType::SWORD;
constexpr int kFirstTalentLevel = 5;

/// Whether levels are missing to the first talent, and the gold covers them all.
bool CanUpgradeToFirstTalent() {
  // From level 1 the sum is 100 + 300 + 500 + 700 = 1600 gold. From level 5 on the loop does not
  // run, and the price of 0 makes the answer false.
  int price = 0;
  for (int level = ShownLevel(kPupil); level < kFirstTalentLevel; ++level) price += UpgradePrice(level);
  return price > 0 && price <= PlayerData::Instance()->Gold();
}

void Report(std::string event) { GlobalEventManager::Instance()->Send(std::move(event)); }

}  // namespace

UpgradeTutorial::UpgradeTutorial(UpgradeSelectBar* tabs, Widget* closeButton)
    : tabs_(tabs), closeButton_(closeButton) {}

void UpgradeTutorial::ShowTutClickSword() {
  Report("tutorial_upgrade_select_button");
  PointAt(tabs_->TabOf(kPupil), [this] { OnSwordTutorialClick(); });
}

void UpgradeTutorial::OnSwordTutorialClick() {
  tabs_->ChangeTo(kPupil);
  UpgradeInfo::Instance()->ShowUnitInfo(kPupil);
  // False has two causes, enough levels or too little gold; ShowStepAfterUpgrades tells them
  // apart.
  if (!CanUpgradeToFirstTalent()) return ShowStepAfterUpgrades();
  ShowTutUpgrade();
}

void UpgradeTutorial::ShowTutUpgrade() {
  Report("tutorial_upgrade_select_tab");
  // No action is given, so that the tap reaches the button and a level is really bought.
  PointAt(UpgradeInfo::Instance()->BuyButton());
  UpgradeInfo::Instance()->onUpgraded.Connect(this, [this] {
    // Asked again after each purchase: at level 4 with 700 gold left the mask stays, and at level
    // 5 it moves on.
    if (!CanUpgradeToFirstTalent()) ShowStepAfterUpgrades();
  });
}

void UpgradeTutorial::ShowStepAfterUpgrades() {
  // With a talent already in the first slot, or the level still below 5, there is nothing to
  // equip.
  if (TalentInSlot(kPupil, 0) || ShownLevel(kPupil) < kFirstTalentLevel) return ShowTutClose();
  ShowTutEquipTalent();
}

void UpgradeTutorial::ShowTutEquipTalent() {
  PointAt(TalentInfo::Instance()->FirstEntry(), [this] { ShowTutChooseSlotTalent(); });
}

void UpgradeTutorial::ShowTutChooseSlotTalent() {
  Report("tutorial_upgrade_select_equip");
  PointAt(TalentInfo::Instance()->FirstSlot(), [this] { OnSlotTutorialClick(); });
}

void UpgradeTutorial::OnSlotTutorialClick() {
  Report("tutorial_upgrade_equip_talent");
  ShowTutClose();
  // The mask has taken the tap in place of the slot, so the talent is equipped from here: the
  // swordsman's first, into the first slot.
  TalentInfo::Instance()->Equip(0, *DataManager::Instance()->talentDatabyIndexType(kPupil, 0));
}

void UpgradeTutorial::ShowTutClose() {
  // The button's own action does not run, so what follows the tap is up to the listeners of
  // onFinished.
  PointAt(closeButton_, [this] {
    Report("tutorial_upgrade_back");
    onFinished();
  });
}

}  // namespace sf
