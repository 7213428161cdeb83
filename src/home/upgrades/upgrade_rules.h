#pragma once

#include "foundation/types/unit_types.h"

// Levels are stored from 0 and shown from 1. All levels here are shown ones, and GOAL stands for the statue.
namespace sf {

inline constexpr int kHighestUpgradeLevel = 999999;
/// Buying this level opens the second talent slot.
inline constexpr int kSecondSlotLevel = 20;

int ShownLevel(UnitType type);
/// The gold that leads from this level to the next.
constexpr int UpgradePrice(int level) { return level < 1 ? 100 : level * 200 - 100; }
inline bool CanUpgrade(UnitType type) { return ShownLevel(type) < kHighestUpgradeLevel; }

/// Pays for, stores and reports the next level. False, with nothing taken, if gold is short or there is none higher.
bool BuyUpgrade(UnitType type);

}  // namespace sf
