#include "battle_ui/chests/chest_rules.h"
#include "foundation/game_data.h"
#include "playtest/menus.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

/// Opens the map of a campaign with nine levels won, the last of which fills the bar of stars.
void BringThirdStar(Tour& tour) {
  Prefs().SetInt("STAR_LEVEL_COUNT", kStarsPerChest - 1);
  EnterHub(tour, 9);
  PlayerData::Instance()->isNewLevel = true;
  EnterMap(tour);
  tour.Tap("PopupConfirm/close");
  tour.Wait(0.5f);
}

const Sheet kChest("PopupOpenChestLandscape", [](Tour& tour) {
  BringThirdStar(tour);
  tour.ShotAs("ChestLevelProgress");
  tour.Tap("star_chest");
  tour.Wait(1.8f);
  tour.Shot("closed");
  tour.Wait(4.5f);
  tour.Shot("open");
});

const Sheet kProgress("PopupLevelProgress", [](Tour& tour) {
  BringThirdStar(tour);
  MarkMilestoneChestClaimed(kMilestoneLevels.front());
  tour.Tap("progress");
  tour.Wait(0.5f);
});

}  // namespace
}  // namespace sf::playtest
