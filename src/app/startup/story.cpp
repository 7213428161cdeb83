/*
 * Puts the story into scenes as they load. The listener lasts as long as its owner, but the nodes
 * it makes go into the loaded scene and end with it, so each visit gets fresh ones.
 */
#include "app/startup/steps.h"
#include "battle/director/game_event_manager.h"
#include "battle_ui/results/popup_endgame_landscape.h"
#include "engine/core/engine.h"
#include "foundation/storage/keys.h"
#include "tutorial/story/popup_story_end.h"
#include "tutorial/story/story_intro.h"
#include "tutorial/story/tutorial_endless.h"

namespace sf {

void StartStoryScreens(Node& owner) {
  Engine::Current().sceneLoaded.Connect(&owner, [](const std::string& scene) {
    // Only a battle has the events that the story listens to.
    if (scene == Const::SCENE_GAME && GameEventManager::Instance()) Engine::Current().Scene().Add<StoryIntro>();
    if (scene == Const::SCENE_SELECTLEVEL) Engine::Current().Scene().Add<TutorialEndless>();
  });
  // Lets the results screen reach the story's end through a hook, without knowing the popup.
  Service<ResultHooks>().showStoryEnd = [] { PopupStoryEnd::Instance()->Show(); };
}

}  // namespace sf
