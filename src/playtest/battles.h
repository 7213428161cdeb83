#pragma once

#include "foundation/types/play_state.h"
#include "foundation/types/unit_types.h"
#include "playtest/driver.h"

namespace sf::playtest {

/// Launches the game if need be, and goes straight into a battle, prepared as the menus would prepare it.
/// `levelIndex` becomes the selected level, and the highest unless the profile is further on.
void EnterBattle(Driver& driver, PLAYER_STATUS status, int levelIndex);

/// Waits for the camera's opening sweep, and dismisses the level's message if there is one.
void FinishOpening(Driver& driver);

/// Enters a campaign level whose enemy commander does nothing. It returns when the opening is over.
void EnterArena(Driver& driver, int levelIndex);

/// Brings a side's ranks up to `size` with a mix of all fighters, some way back from the middle, and orders the attack.
/// Returns how many it placed.
int FillRanks(bool isEnemy, int size, UnitSkin skin = UnitSkin::NONE);

}  // namespace sf::playtest
