#pragma once

#include "foundation/types/play_state.h"
#include "foundation/types/unit_types.h"
#include "playtest/driver.h"

namespace sf::playtest {

/// Prepares a battle as the menus would, and asks for its scene, which loads at the end of the next frame.
void RequestBattle(PLAYER_STATUS status, int levelIndex);

/// Launches the game if need be, waits for the loading screen to lead on, closes the popups that the screen it leads to
/// opens, by taps on their close buttons, and goes straight into a battle, prepared as the menus would prepare it.
/// `levelIndex` becomes the selected level, and the highest unless the profile is further on. An endless battle is
/// fought on the profile's next floor.
void EnterBattle(Driver& driver, PLAYER_STATUS status, int levelIndex);

/// Waits for the camera's opening sweep, and dismisses the level's message if there is one.
void FinishOpening(Driver& driver);

/// Enters a campaign level whose enemy commander does nothing. It returns when the opening is over.
void EnterArena(Driver& driver, int levelIndex);

/// Brings a side's ranks up to `size` with a mix of all fighters, some way back from the middle, and orders the attack.
/// Returns how many it placed.
int FillRanks(bool isEnemy, int size, UnitSkin skin = UnitSkin::NONE);

}  // namespace sf::playtest
