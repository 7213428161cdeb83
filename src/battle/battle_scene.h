#pragma once

namespace sf {

class Node;

/// Fills the battle scene. Which battle it is follows from the game's mode and status.
void BuildBattleScene(Node& root);

}  // namespace sf
