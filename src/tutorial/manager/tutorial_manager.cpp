#include "tutorial/manager/tutorial_manager.h"

#include "battle/director/game_event_manager.h"
#include "foundation/storage/keys.h"
#include "tutorial/lessons/new_tutorial_retreat.h"
#include "tutorial/lessons/tutorial_gameplay.h"
#include "tutorial/overlay/game_ui_tutorial.h"
#include "tutorial/overlay/new_tutorial_manager.h"

namespace sf {

void TutorialManager::Awake() { Engine::Current().sceneLoaded.Connect(this, &TutorialManager::HandleSceneLoaded); }

void TutorialManager::HandleSceneLoaded(const std::string& scene) {
  // A battle scene without a battle, as a test may make, has nothing to teach.
  if (scene != Const::SCENE_GAME || !GameEventManager::Instance()) return;
  Node& root = Scene();
  root.Add<GameUITutorial>();
  root.Add<NewTutorialManager>();
  root.Add<TutorialGameplay>();
  root.Add<NewTutorialRetreat>();
}

}  // namespace sf
