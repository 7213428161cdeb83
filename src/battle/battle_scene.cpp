#include "battle/battle_scene.h"

#include "battle/ai/enemy_control.h"
#include "battle/camera/screen_mngr.h"
#include "battle/commanders/player_control.h"
#include "battle/controls/army_controls.h"
#include "battle/controls/player_unit_order_board_ui.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle/scenery/background.h"
#include "battle/scenery/campaign_tower.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "foundation/debug/debug_overlays.h"
#include "foundation/kit/palette.h"
#include "units/boosters/booster_manager.h"
#include "units/effects/effect_manager.h"
#include "units/skins/skin_mix.h"

namespace sf {

void BuildBattleScene(Node& root) {
  // The director is made first, so that the others can reach it, and joins last: its start begins the battle.
  auto director = std::make_unique<GameManager>();
  root.Add<GameEventManager>();
  const ScreenMngr* screen = root.Add<ScreenMngr>();
  root.Add<Background>(screen->CameraLimit());
  if (IsEndlessBattle()) root.Add<CampaignTower>();

  root.Add<PlayerControl>();
  const EnemyControl* enemy = root.Add<EnemyControl>();
  root.Add<EffectManager>();
  root.Add<BoosterManager>();

  Canvas* controls = root.Add<Canvas>(Layer::kHud);
  controls->Append(TrainBar());
  controls->Append(OrderBar());
  controls->Add<PlayerUnitOrderBoardUI>();
  // The army waits for the opening sweep, which shows the player the field; the showpiece lets the player in at once.
  controls->ignoresTouches = !IsShowpiece();
  BattleEvents().EvtSweepEnded.Connect(controls, [controls] { controls->ignoresTouches = false; });
  root.Add<DebugView>([enemy] { return DebugView::Enemy{enemy->Gold(), enemy->TotalUnitNumber()}; });
  root.Adopt(std::move(director));
  // Soldiers of every kind are pictured before the first of them takes the field, so that none stalls the fight.
  BattleEvents().EvtLevelChosen.Connect(&root, [] {
    WarmUpArmies(Battle().level.GetEnemySkin(), glm::length(Camera::Instance()->WorldToScreen().xAxis));
  });
}

}  // namespace sf
