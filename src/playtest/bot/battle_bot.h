#pragma once

#include "foundation/types/battle_types.h"
#include "foundation/types/unit_types.h"
#include "playtest/driver.h"

namespace sf::playtest {

/// How the bot fights.
struct Tactics {
  /// An idle player only reads the messages.
  bool isIdle = false;
  /// The one fighter that it trains whenever it can; GOAL for a mixed army.
  UnitType favourite = UnitType::GOAL;
};

/// Fights the battle that is on the screen by tapping its buttons, as a person would. The result is NONE if the battle
/// is still undecided after half an hour.
GameResult FightBattle(Driver& driver, const Tactics& tactics = {});

}  // namespace sf::playtest
