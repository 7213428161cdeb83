#pragma once

#include "foundation/types/unit_types.h"

/// What the equipped talents add to the start of a battle.
namespace sf::TalentManager {

/// How many extra units of a type the player begins with. Never any mages.
int StartUnits(UnitType type);

}  // namespace sf::TalentManager
