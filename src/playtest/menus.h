#pragma once

#include "playtest/driver.h"

namespace sf::playtest {

/// Stores the keys of a player who has won so many levels and been taught, before the game starts.
void BecomeReturningPlayer(int levelsWon = 5);
/// Starts the game as a player who has won so many levels, and waits in the hub with no popup open.
void EnterHub(Driver& driver, int levelsWon = 5);
/// From the hub to the campaign map, where it waits for the pre-battle popup.
void EnterMap(Driver& driver);

}  // namespace sf::playtest
