#pragma once

namespace sf {

class Engine;

/// Tells the engine what each of the game's four scenes is made of.
void AddScenes(Engine& engine);

}  // namespace sf
