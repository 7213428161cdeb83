#pragma once

namespace sf {

class Engine;

/// Makes a fresh engine into the game. The window and the playtest both launch it through here.
void StartGame(Engine& engine);

}  // namespace sf
