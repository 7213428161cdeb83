#include "battle_ui/chests/chest_rules.h"
#include "battle_ui/chests/popup_level_progress.h"
#include "foundation/game_data.h"
#include "foundation/storage/keys.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

/// Opens the map of a campaign with nine levels won.
void EnterMap(Tour& tour, bool withNewStar) {
  Prefs().SetInt("highest_level", 9);
  Prefs().SetInt("STAR_LEVEL_COUNT", 2);
  Prefs().SetInt("FIRST_TIME_VISITING_HOME", 1);
  tour.Start();
  tour.UntilScene(Const::SCENE_HOME);
  PlayerData::Instance()->isNewLevel = withNewStar;
  LoadScene(Const::SCENE_SELECTLEVEL);
  tour.UntilNode("PopupConfirm");
  tour.Tap("PopupConfirm/close");
  tour.Wait(0.5f);
}

const Sheet kChest("PopupOpenChestLandscape", [](Tour& tour) {
  EnterMap(tour, true);
  tour.ShotAs("ChestLevelProgress");
  tour.Tap("star_chest");
  tour.Wait(1.8f);
  tour.Shot("closed");
  tour.Wait(4.5f);
  tour.Shot("open");
});

const Sheet kProgress("PopupLevelProgress", [](Tour& tour) {
  EnterMap(tour, false);
  MarkMilestoneChestClaimed(kMilestoneLevels.front());
  PopupLevelProgress::Instance()->Show();
  tour.Wait(0.5f);
});

}  // namespace
}  // namespace sf::playtest
