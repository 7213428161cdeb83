#include "tutorial/manager/tutorial_manager.h"

#include "foundation/storage/keys.h"
#include "tutorial/lessons/new_tutorial_retreat.h"
#include "tutorial/lessons/tutorial_gameplay.h"
#include "tutorial/overlay/game_ui_tutorial.h"
#include "tutorial/overlay/new_tutorial_manager.h"

namespace sf {

void TutorialManager::Awake() { Engine::Current().sceneLoaded.Connect(this, &TutorialManager::HandleSceneLoaded); }

void TutorialManager::HandleSceneLoaded(const std::string& scene) {
  if (scene != Const::SCENE_GAME) return;
  Node& root = Scene();
  root.Add<GameUITutorial>();
  root.Add<NewTutorialManager>();
  root.Add<TutorialGameplay>();
  root.Add<NewTutorialRetreat>();
}

}  // namespace sf
