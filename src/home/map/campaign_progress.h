#pragma once

namespace sf {

/// The index of the first level that is not won, or of the last level once all are.
int LevelToPlay();

/// Whether the level at this index has been won at a difficulty from 0 to 2.
bool HasPassKey(int index, int difficulty);

}  // namespace sf
