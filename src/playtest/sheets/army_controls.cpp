/*
 * Photographs the training buttons and the unit order board in a running battle, and lays the PvP
 * avatars out on a canvas without one.
 */
#include "battle/commanders/player_control.h"
#include "battle/controls/player_unit_order_board_ui.h"
#include "battle/director/game_manager.h"
#include "battle/pvp/pvp_level_data.h"
#include "foundation/kit/kit.h"
#include "playtest/battles.h"
#include "playtest/bot/menu_steps.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

// The first second lets messages come up before they are dismissed, and the next lets them go
// before the sheet taps a button.
void EnterAfterWinning(Tour& tour, int levels) {
  EnterArena(tour, levels);
  tour.Wait(1);
  DismissMessages(tour);
  tour.Wait(1);
}

const Sheet kTrainButton("TrainButton", [](Tour& tour) {
  EnterAfterWinning(tour, 2);
  tour.Tap("train_SWORD");
  tour.Tap("train_ARCHER");
  tour.Wait(0.2f);
  tour.Shot();
});

const Sheet kOrderBoard("PlayerUnitOrderBoardUI", [](Tour& tour) {
  EnterAfterWinning(tour, 10);
  PlayerControl::Instance()->AddGold(1000);
  // The archer is spawned for the board, but the miner further down is looked up in the player's
  // ranks, so one must be there by then.
  PlayerUnitOrderBoardUI::Instance()->Show(*Battle().SpawnUnit(UnitType::ARCHER, false));
  tour.Tap("PlayerUnitOrderBoardUI/order_attack");
  tour.Wait(1);
  tour.Shot();
  PlayerUnitOrderBoardUI::Instance()->Show(*Battle().playerUnit->FirstOf(UnitType::MINER));
  tour.Tap("ZoomButton");
  tour.Wait(2);
  tour.Shot("miner");
});

const Sheet kAvatars("Avatars", [](Tour&) {
  const auto avatar = [](int index) { return ui::Icon(PvpLevelData::AvatarImage(index), 260); };
  Scene().Add<Canvas>()->Append(ui::Panel(ui::Grid(4, ui::Repeat(PvpLevelData::kAvatarCount, avatar))));
});

}  // namespace
}  // namespace sf::playtest
