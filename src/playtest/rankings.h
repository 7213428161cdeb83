#pragma once

#include "playtest/driver.h"

namespace sf::playtest {

/// Puts so many accounts on both leaderboards, with 10, 20, 30... points. To be called before the game starts.
void SeedRankings(Driver& driver, int accounts);
/// Gives the device a remembered login, whose account has these rank points on both boards.
void RememberRankedLogin(Driver& driver, const std::string& name, int points);

}  // namespace sf::playtest
