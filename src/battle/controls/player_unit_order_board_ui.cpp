/*
 * Runs the board that gives one kind of soldier its own order. Show fills it for the tapped unit,
 * Update then follows dictUnitOrder each frame, and a tap writes the new order there through
 * SetOrder. Hide drops the unit but keeps its kind, so type_ can be read at any time.
 */
#include "battle/controls/player_unit_order_board_ui.h"

#include "battle/commanders/player_control.h"
#include "battle/controls/order_buttons.h"
#include "battle/controls/unit_portrait.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/unit/unit_base.h"
#include "engine/ui/view.h"

namespace sf {

PlayerUnitOrderBoardUI::PlayerUnitOrderBoardUI() {
  background = "controls/tray";
  blocksTouches = true;
  flow = Flow::Row;
  gap = 5;
  padding = {18, 18, 18, 16};
  anchor = pivot = kTop;
  position.y = 270;

  Append(
      ui::Stack().Background("controls/card").Size(146, 156).Padding(0, 0, 10, 14).Margin(0, 0, 12, 0).Bind(imgUnit_));
  Append(ui::Make<OrderButtons>().Bind(listButtonOrder_));
  Append(ui::Make<CommandButton>(ui::Red, "controls/skull", "order_suicide")
             .Bind(btnSuicide_)
             .OnTap(this, &PlayerUnitOrderBoardUI::MinerSuicide));
  listButtonOrder_->onOrder.Connect(this, &PlayerUnitOrderBoardUI::SetOrder);
  Hide();
}

void PlayerUnitOrderBoardUI::Awake() { BattleEvents().EvtGameOver.Connect(this, &PlayerUnitOrderBoardUI::Hide); }

void PlayerUnitOrderBoardUI::Show(UnitBase& unit) {
  unit_ = &unit;
  type_ = unit.type;
  imgUnit_->DestroyChildren();
  imgUnit_->Append(UnitPortrait(type_, 124));
  const bool isMiner = type_ == UnitType::MINER;
  // The row is shared by all kinds, so both switches are set on every Show; otherwise a miner's
  // layout would stay for the next soldier.
  listButtonOrder_->ButtonOf(GlobalOrder::ATTACK).SetActive(!isMiner);
  btnSuicide_->SetActive(isMiner);

  SetActive(true);
  // A board reopened while it is still growing must lose the old tween before the scale starts
  // again at 0.8.
  KillTweens();
  scale = Vec2(0.8f);
  ScaleTo(1, 0.18f, Ease::OutBack).RealTime();
  SetOrder(PlayerControl::Instance()->dictUnitOrder[type_]);
}

void PlayerUnitOrderBoardUI::Hide() {
  SetActive(false);
  unit_ = nullptr;
}

void PlayerUnitOrderBoardUI::Update() {
  listButtonOrder_->ShowSelected(PlayerControl::Instance()->dictUnitOrder[type_]);
  // The soldier may die while the board is open; his kind can still be ordered, but there is
  // nobody left to dismiss.
  btnSuicide_->interactable = unit_ && unit_->live;
}

void PlayerUnitOrderBoardUI::SetOrder(GlobalOrder order) {
  PlayerControl& commander = *PlayerControl::Instance();
  PlayOrderSound(order);
  // In the showpiece nobody may retreat: the player gets a message instead, and the whole army is
  // sent to attack.
  if (order == GlobalOrder::RETREAT && IsShowpiece()) {
    BattleEvents().EvtPlayerReinforcementMessage(false);
    commander.SetGlobalOrderAttack(false);
  } else {
    commander.dictUnitOrder[type_] = order;
  }
}

void PlayerUnitOrderBoardUI::MinerSuicide() {
  // Hide clears unit_, so the kill has to come first.
  if (unit_) unit_->Kill(unit_);
  Hide();
}

}  // namespace sf
