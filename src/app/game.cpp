#include "app/game.h"

#include "app/scenes.h"
#include "engine/core/engine.h"

namespace sf {

void StartGame(Engine& engine) {
  AddScenes(engine);
  engine.LoadScene("Loading");
}

}  // namespace sf
