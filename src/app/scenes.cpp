/*
 * Gives the engine one builder per scene name. A builder is handed the scene's root and hangs the
 * scene's top nodes on it, so what it makes belongs to that scene and not to the game's lasting
 * root.
 */
#include "app/scenes.h"

#include "battle/battle_scene.h"
#include "battle/director/game_event_manager.h"
#include "battle_ui/hud/game_ui_manager.h"
#include "battle_ui/results/popup_endgame_landscape.h"
#include "economy/shop/in_app_manager.h"
#include "engine/core/engine.h"
#include "home/hub/home_manager.h"
#include "home/loading/loading_screen.h"
#include "home/map/selec_level_manager.h"

namespace sf {
namespace {

void BuildLoading(Node& root) {
  root.Add<LoadingScreen>();
  root.Add<InAppManager>();
}

void BuildCampaignMap(Node& root) { root.Add<SelecLevelManager>(); }

void BuildBattle(Node& root) {
  BuildBattleScene(root);
  AddBattleHud(root);
  // Connected with the scene's root, so the connection ends with this battle and the next one
  // starts with just its own.
  BattleEvents().EvtShowResult.Connect(&root, &PopupEndgameLandscape::ShowResult);
}

}  // namespace

void AddScenes(Engine& engine) {
  engine.AddScene("Loading", BuildLoading);
  engine.AddScene("HomeLanscape", BuildHomeScene);
  engine.AddScene("SelectLevelLanscape", BuildCampaignMap);
  engine.AddScene("GameLanscape", BuildBattle);
}

}  // namespace sf
