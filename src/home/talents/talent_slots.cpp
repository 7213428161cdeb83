/*
 * Reads and writes the talent ids that UnitUpgrade stores for each slot, with markers for empty
 * and locked ones. Access to the stored slots goes through SlotOwner, so GOAL shares the entry of
 * BASE_ARCHER.
 */
#include "home/talents/talent_slots.h"

#include "foundation/army/unit_upgrade.h"
#include "foundation/data_manager.h"
#include "foundation/util/lists.h"
#include "home/upgrades/upgrade_rules.h"

namespace sf {
namespace {

/// Ids come in a block for each unit, and talents at the same place of their blocks share a picture.
constexpr int kTalentIcons = 10;

TalentSlots SlotsOf(UnitType type) { return UnitUpgrade::Instance()->GetTalent(SlotOwner(type)); }

}  // namespace

// Slot 0 counts as open whatever is stored in it.
bool IsTalentSlotLocked(UnitType type, int slot) { return slot > 0 && SlotsOf(type).at(slot) == kLockedTalentSlot; }

const TalentData* TalentInSlot(UnitType type, int slot) {
  return DataManager::Instance()->talentDatabyID(SlotsOf(type).at(slot));
}

bool IsTalentUnlocked(const TalentData& talent) { return ShownLevel(talent.unit) >= talent.unlockLevel; }

bool IsTalentEquipped(const TalentData& talent) { return Contains(SlotsOf(talent.unit), talent.id); }

void EquipTalent(const TalentData& talent, int slot) {
  UnitUpgrade::Instance()->SetTalent(SlotOwner(talent.unit), slot, talent.id);
}

void UnequipTalent(const TalentData& talent) {
  // A copy of the slots, so the writes below do not disturb the loop.
  const TalentSlots slots = SlotsOf(talent.unit);
  for (int slot = 0; slot < kTalentSlotCount; ++slot) {
    if (slots[slot] == talent.id) UnitUpgrade::Instance()->SetTalent(SlotOwner(talent.unit), slot, kEmptyTalentSlot);
  }
}

// Ids count from 1 and pictures from 0: ids 1 and 11 both give picture 0, and id 10 gives picture
// 9.
std::string TalentIcon(const TalentData& talent) { return Format("talents/{0}", (talent.id - 1) % kTalentIcons); }

}  // namespace sf
