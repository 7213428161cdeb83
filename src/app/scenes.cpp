#include "app/scenes.h"

#include "battle/battle_scene.h"
#include "engine/core/engine.h"
#include "home/loading/loading_screen.h"

namespace sf {
namespace {

void BuildLoading(Node& root) { root.Add<LoadingScreen>(); }

void BuildHome(Node&) {}

void BuildCampaignMap(Node&) {}

void BuildBattle(Node& root) { BuildBattleScene(root); }

}  // namespace

void AddScenes(Engine& engine) {
  engine.AddScene("Loading", BuildLoading);
  engine.AddScene("HomeLanscape", BuildHome);
  engine.AddScene("SelectLevelLanscape", BuildCampaignMap);
  engine.AddScene("GameLanscape", BuildBattle);
}

}  // namespace sf
