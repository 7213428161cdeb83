#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundation/types/unit_types.h"

namespace sf {

/// The colours of the two sides' cloth.
inline constexpr Color kPlayerTint = Color::Hex(0x4aa3ff);
inline constexpr Color kEnemyTint = Color::Hex(0xff5a48);

/// The skeleton that holds a set's skins.
std::string_view SkeletonOf(UnitSkin set);

/// The skins that together make a unit of this type in this set, from the innermost out.
std::vector<std::string> SkinMixOf(UnitSkin set, UnitType type);
/// The same, worked out once for all the units that wear it.
const std::vector<std::string>& WornSkinMixOf(UnitSkin set, UnitType type);

/// Starts reading the skeletons of every set, so that no battle waits for them.
void ReadArmiesAhead();

/// Warms up the pictures of each fighting type in the plain set, in the enemy's and in the one that the player has
/// equipped for it, and those of their blows and missiles, for a field drawn at so many screen pixels to a unit.
void WarmUpArmies(UnitSkin enemySet, float screenPixelsPerUnit);

}  // namespace sf
