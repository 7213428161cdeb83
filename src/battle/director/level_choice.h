#pragma once

namespace sf {

struct Level;

/// Whether the coming battle is the showpiece that a new player sees once.
bool IsOpeningShowpiece();

/// The level that the game's mode and status call for; null if they call for none.
const Level* ChooseLevel();

}  // namespace sf
