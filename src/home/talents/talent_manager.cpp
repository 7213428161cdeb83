/*
 * Adds up the UNITSTART values among the effect pairs of the talents in a type's slots, cutting
 * each to a whole number before it is added; empty slots add nothing.
 */
#include "home/talents/talent_manager.h"

#include "foundation/army/talent_table.h"
#include "home/talents/talent_slots.h"

namespace sf::TalentManager {

int StartUnits(UnitType type) {
  if (type == UnitType::MAGE) return 0;
  int count = 0;
  for (int slot = 0; slot < kTalentSlotCount; ++slot) {
    const TalentData* talent = TalentInSlot(type, slot);
    for (int k = 0; talent && k < TalentData::kPairs; ++k) {
      if (talent->effect[k] == TalentEffect::UNITSTART) count += static_cast<int>(talent->value[k]);
    }
  }
  return count;
}

}  // namespace sf::TalentManager
