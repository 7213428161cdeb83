#include "app/scenes.h"

#include "engine/core/engine.h"

namespace sf {
namespace {

void BuildLoading(Node&) {}

void BuildHome(Node&) {}

void BuildCampaignMap(Node&) {}

void BuildBattle(Node&) {}

}  // namespace

void AddScenes(Engine& engine) {
  engine.AddScene("Loading", BuildLoading);
  engine.AddScene("HomeLanscape", BuildHome);
  engine.AddScene("SelectLevelLanscape", BuildCampaignMap);
  engine.AddScene("GameLanscape", BuildBattle);
}

}  // namespace sf
