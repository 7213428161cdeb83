#pragma once

#include <string>

#include "foundation/types/unit_types.h"

// The three talent slots of each trainable type, and of the statue, for which GOAL stands.
namespace sf {

struct TalentData;

inline constexpr int kTalentSlotCount = 3;
/// The first slot is always open; an upgrade opens this one,
inline constexpr int kLevelSlot = 1;
/// and the limited pack this one.
inline constexpr int kPackSlot = 2;

/// The type under which the slots are stored.
constexpr UnitType SlotOwner(UnitType type) { return type == UnitType::GOAL ? UnitType::BASE_ARCHER : type; }

bool IsTalentSlotLocked(UnitType type, int slot);
/// Null for an empty or locked slot, and for a stored id that is no talent's.
const TalentData* TalentInSlot(UnitType type, int slot);

bool IsTalentUnlocked(const TalentData& talent);
bool IsTalentEquipped(const TalentData& talent);
/// In place of whatever the slot held.
void EquipTalent(const TalentData& talent, int slot);
/// From every slot that holds it.
void UnequipTalent(const TalentData& talent);

std::string TalentIcon(const TalentData& talent);

}  // namespace sf
