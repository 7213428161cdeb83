#pragma once

#include "engine/core/engine.h"

namespace sf {

/// Opens a window, hands `start` a new engine whose files are in the user's data folder, and runs frames until the
/// player or the game quits. A failure is shown to the player. Gives the program's exit code.
int RunInWindow(const std::string& title, const std::function<void(Engine&)>& start);

}  // namespace sf
