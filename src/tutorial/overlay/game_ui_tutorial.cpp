/*
 * Relays battle events to the tutorial's own signals and turns requests for a highlighted control
 * into calls on one shared spotlight. HUD controls are looked up by name at each request, so no
 * pointer to them is kept here. The spotlight stays up until SetMaskOff closes it or another
 * request moves it.
 */
#include "tutorial/overlay/game_ui_tutorial.h"

#include "battle/director/game_event_manager.h"
#include "battle_ui/hud/game_ui_manager.h"
#include "foundation/kit/palette.h"
#include "tutorial/overlay/spotlight.h"
#include "units/boosters/booster_controler.h"

namespace sf {

GameUITutorial::GameUITutorial() : Singleton(Layer::kHud + 1) {
  name = "GameUITutorial";
  Append(ui::Make<Spotlight>().Bind(spotlight_));
}

void GameUITutorial::Awake() {
  GameEventManager& battle = BattleEvents();
  battle.EvtTrainUnit.Connect(this, [this](UnitType type) { EvtTrainUnit(type); });
  // Other unit types are dropped here, so listeners hear of miners and swordsmen only.
  battle.EvtSpawnUnit.Connect(this, [this](UnitType type) {
    if (type == UnitType::MINER || type == UnitType::SWORD) EvtSpawnUnit(type);
  });
  battle.EvtGoalGetHIt.Connect(this, [this] { EvtGoalGetHIt(); });
  battle.EvtPlayerOrder.Connect(this, [this](GlobalOrder order) {
    if (order == GlobalOrder::ATTACK) EvtCallAttack();
  });
  battle.EvtCallBooster.Connect(this, [this] { EvtCallBooster(); });
  battle.EvtUseBooster.Connect(this, [this] { EvtUseBooster(); });
}

void GameUITutorial::SetMaskOn() { spotlight_->DimAll(); }

void GameUITutorial::SetMaskOff() { spotlight_->Close(); }

void GameUITutorial::ShowButtonMiner() { ShowOn("train_MINER"); }

void GameUITutorial::ShowButtonSword() { ShowOn("train_SWORD"); }

void GameUITutorial::ShowButtonBooster() {
  // ShowOn returns true only after it has found both the HUD and the switch, so neither is tested
  // again here.
  if (ShowOn("switch")) GameUIManager::Instance()->Find<Widget>("switch")->interactable = true;
}

void GameUITutorial::ShowButtonAttack() { ShowOn("order_attack"); }

void GameUITutorial::ShowListBooster() {
  BoosterControler* boosters = BoosterControler::Instance();
  // The booster bar is its own singleton, not looked up by name; while it is out of sight, the
  // spotlight is left as it was.
  if (boosters && boosters->IsActiveInTree()) spotlight_->Reveal(boosters);
}

bool GameUITutorial::ShowOn(std::string_view controlName) {
  GameUIManager* hud = GameUIManager::Instance();
  Widget* control = hud ? hud->Find<Widget>(controlName) : nullptr;
  if (!control) return false;
  spotlight_->Reveal(control);
  return true;
}

}  // namespace sf
