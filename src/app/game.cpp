#include "app/game.h"

#include "app/scenes.h"
#include "engine/core/engine.h"
#include "foundation/game_data.h"

namespace sf {

void StartGame(Engine& engine) {
  LoadGameData();
  AddScenes(engine);
  engine.LoadScene("Loading");
}

}  // namespace sf
