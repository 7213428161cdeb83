#pragma once

#include "playtest/game.h"

namespace sf {

/// Raises a moment that no play reaches, for the playtest's tour; false outside a battle.
bool ShowUnreached(playtest::Showcase moment);

}  // namespace sf
