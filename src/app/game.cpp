#include "app/game.h"

#include "app/scenes.h"
#include "app/startup/steps.h"
#include "foundation/game_data.h"
#include "foundation/screen_hooks.h"

namespace sf {
namespace {

using Step = void (*)(Node& owner);

/// Run once, in this order, when the game's data has been loaded. What they make lasts until the game is closed.
constexpr Step kLaunchSteps[] = {
    StartShell,
    StartOnline,
    StartShop,
    StartLessons,
    StartStoryScreens,
};

/// Run after those, and again whenever another profile is loaded: for whatever remembers stored values, or listens to
/// the managers of game_data.h.
constexpr Step kProfileSteps[] = {
    ConnectShell,
    ConnectOnline,
    PayOwedRewards,
};

/// The root of everything that outlives scenes because a step made it.
class Game : public Node {
 public:
  Game() : Node("Game") { UiHooks().RestartGame.Connect(this, &Game::Restart); }

  void Launch() {
    // First, so that the saves which the data load makes on an empty store are stamped, as all later ones are.
    StartCloudSave(*this);
    LoadGameData();
    for (const Step step : kLaunchSteps) step(*this);
    EnterProfile();
  }

 private:
  void Restart() {
    profile_->Destroy();
    LoadGameData();
    EnterProfile();
  }

  void EnterProfile() {
    profile_ = Add("Profile");
    for (const Step step : kProfileSteps) step(*profile_);
    LoadScene(Const::SCENE_LOADING);
  }

  Handle<Node> profile_;
};

}  // namespace

void StartGame(Engine& engine) {
  AddScenes(engine);
  engine.Persistent().Add<Game>()->Launch();
}

}  // namespace sf
