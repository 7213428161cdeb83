#pragma once

namespace sf {

class GameManager;

/// Puts up what the director's level has from the start: statues, their archers, barricades, gold piles and the boss.
void SetupMap(GameManager& battle);

}  // namespace sf
