#pragma once

#include "foundation/types/battle_types.h"
#include "playtest/driver.h"

namespace sf::playtest {

/// Fights the battle that is on the screen by tapping its buttons, as a person would; an idle player only reads the
/// messages. The result is NONE if the battle is still undecided after half an hour.
GameResult FightBattle(Driver& driver, bool isIdle = false);

}  // namespace sf::playtest
