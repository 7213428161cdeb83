#pragma once

namespace sf {

struct Player;

// An army's strength as one whole number, from the health, attack and armour of each type from the statue's archers to
// the minions. The two scores compare directly.

/// Counts only the types that this many won campaign levels have unlocked.
float PlayerPowerScore(int highestLevel);
float OpponentPowerScore(const Player& opponent);

}  // namespace sf
