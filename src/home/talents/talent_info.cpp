/*
 * Shows the slots and talents of one unit and carries out equipping. SetMaskEquipOn keeps the
 * picked talent in chosen_, and the next tap on a slot stores it there and ends the mode.
 * ShowSlots redraws the slots from the stored data whenever the mode changes, and UpgradeInfo is
 * refreshed after each change of a slot.
 */
#include "home/talents/talent_info.h"

#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "foundation/screen_hooks.h"
#include "home/talents/talent_slots.h"
#include "home/talents/talent_views.h"
#include "home/upgrades/upgrade_info.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

constexpr float kShopPacks = 0;

}  // namespace

TalentInfo::TalentInfo() {
  const auto slotView = [this](int slot) {
    // Each slot view is bound in turn, so a place in slots_ is also the slot's number.
    return ui::Make<TalentDetail>(slot).Bind(slots_).OnTap(this, [this, slot] { OnSlotClickEquip(slot); });
  };
  flow = Flow::Column;
  gap = 14;
  Append(ui::Value().TextSize(42).Lines(1).Bind(tvTalentCount_));
  Append(ui::Row(ui::Repeat(kTalentSlotCount, slotView)).Gap(12).FillWidth().Bind(slotRow_));
  Append(ui::Well(ui::ScrollColumn().Gap(8).Padding(0, 0, 10, 0).Bind(list_)).Padding(12, 12, 6, 12).Fill());
}

void TalentInfo::ShowTalentInfo(UnitType type) {
  // Only a change of unit scrolls back to the top; rebuilding the list for the same unit leaves
  // the player's place alone.
  if (std::exchange(type_, type) != type) list_->ScrollTo(0);
  list_->DestroyChildren();
  for (const TalentData& talent : DataManager::Instance()->talent_data.TalentsOf(type)) list_->Add<TalentItem>(talent);
  ShowSlots();
}

void TalentInfo::ShowSlots() {
  int talentCount = 0;
  for (int slot = 0; slot < kTalentSlotCount; ++slot) {
    slots_[slot]->InitData(type_, chosen_.has_value());
    if (TalentInSlot(type_, slot)) ++talentCount;
  }
  tvTalentCount_->SetText(
      Format("{0}: {1}/{2}", GameLanguage::Get("upgrade_your_talents"), talentCount, kTalentSlotCount));
}

void TalentInfo::SetMaskEquipOn(const TalentData& talent) {
  GlobalEventManager::Instance()->OnEquipTalent(type_, talent.unlockLevel);
  chosen_ = talent;
  ShowSlots();
  onEquipMode(true);
}

void TalentInfo::SetMaskEquipOff() {
  chosen_.reset();
  ShowSlots();
  onEquipMode(false);
}

// In equip mode a locked slot never gets here, because InitData has made it deaf to taps. Outside
// that mode only a locked pack slot does more than click, and not during the tutorial.
void TalentInfo::OnSlotClickEquip(int slot) {
  PlayClick();
  if (chosen_) {
    // Equip comes first, since it takes a reference into chosen_, which SetMaskEquipOff empties.
    Equip(slot, *chosen_);
    SetMaskEquipOff();
  } else if (slot == kPackSlot && IsTalentSlotLocked(type_, slot) && !GlobalSetting::Instance()->isShowTutorial) {
    UiHooks().OpenShop(kShopPacks);
  }
}

void TalentInfo::Equip(int slot, const TalentData& talent) {
  EquipTalent(talent, slot);
  // The punch is played on the slot's own view, before Refresh brings the upgrade screen up to
  // date.
  slots_[slot]->PunchScale(0.15f, 0.35f, 1).RealTime();
  if (talent.type == TalentType::Common) UpgradeInfo::Instance()->ShowTalentGain(talent);
  UpgradeInfo::Instance()->Refresh();
}

void TalentInfo::Unequip(const TalentData& talent) {
  UnequipTalent(talent);
  UpgradeInfo::Instance()->Refresh();
}

Widget* TalentInfo::FirstSlot() const { return slots_.front(); }

Widget* TalentInfo::FirstEntry() const { return list_->Find<TalentItem>(); }

}  // namespace sf
