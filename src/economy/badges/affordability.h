#pragma once

#include "foundation/types/unit_types.h"

// What the player could pay for, as far as the red dots care.
namespace sf {

/// Whether the player owns the skin already makes no difference.
bool CheckSkinPrice(UnitSkin skin);
/// Looks at the skins up to FIRE only.
bool CheckAllSkin();
/// GOAL stands for the statue. Upgrades past level 60 are no longer pointed out.
bool CheckUnitUpgradePrice(UnitType type);
bool CheckAllUnit();

}  // namespace sf
