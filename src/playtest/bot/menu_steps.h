#pragma once

#include "playtest/driver.h"

/// All that the bot does outside the fighting itself.
namespace sf::playtest {

/// Taps its way from wherever the game is into the next campaign battle, which must be the one at this index.
void EnterLevel(Driver& driver, int index);
/// Closes whatever has come up over the battle, without watching any advert.
void DismissMessages(Driver& driver);
/// Takes the rewards of the battle that has just ended, and leaves it.
void CollectResult(Driver& driver);
/// Spends the profile's gold on upgrades, the lowest level first.
void BuyUpgrades(Driver& driver);

}  // namespace sf::playtest
