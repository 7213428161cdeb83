/*
 * Photographs the screens outside battle: loading, the hub, the map, the confirm popup and the
 * home that is swiped. EnterHub sets up the progress that a sheet needs, and EnterMap goes on from
 * there. The map comes up with the confirm popup open, so sheets about the map itself close it
 * first, while those about the popup leave it.
 */
#include "battle/pvp/pvp_level_data.h"
#include "home/confirm/popup_confirm.h"
#include "home/map/map_camera.h"
#include "home/map/selec_level_manager.h"
#include "home/swipe/home_screen_manager.h"
#include "playtest/menus.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

void CloseConfirm(Tour& tour) {
  tour.Tap("PopupConfirm/close");
  tour.Wait(0.5f);
}

const Sheet kLoading("LoadingScreen", [](Tour& tour) {
  // Starts the game without EnterHub, which would go past the loading screen.
  tour.Start();
  tour.Wait(0.7f);
  tour.Shot();
});

const Sheet kHub("HomeManager", [](Tour& tour) {
  EnterHub(tour, 12);
  tour.Wait(14);
  tour.Shot();
});

const Sheet kMap("SelecLevelManager", [](Tour& tour) {
  Prefs().SetInt("highest_endless_level", 3);
  EnterHub(tour, 9);
  EnterMap(tour);
  CloseConfirm(tour);
  tour.Wait(1);
  tour.Shot();
  for (const auto& [state, x] : {std::pair{"west", -10.0f}, {"forest", 15.0f}, {"marsh", 44.0f}, {"east", 70.0f}}) {
    // Moves the map's scroll directly rather than by dragging, which makes the places exact.
    SelecLevelManager::Instance()->scrollHoriizontal->position.x = x;
    tour.Step(2);
    tour.Shot(state);
  }
});

const Sheet kConfirm("PopupConfirm", [](Tour& tour) {
  EnterHub(tour, 7);
  tour.Tap("pvp");
  tour.UntilNode("PopupConfirm");
  tour.Wait(0.5f);
  tour.Shot("quick-match");
  // Copies of what the quick match has set up, so both popups below show the same level and
  // opponent.
  const Level level = *PvpLevelData::Instance()->pvpLevelData;
  const Player opponent = *PvpLevelData::Instance()->Opponent();
  // Pairs a picture's name with the method that opens the popup, so that both kinds take the same
  // steps. Each round closes the popup left by the one before, the first that of the quick match.
  for (const auto& [state, show] :
       {std::pair{"conquest", &PopupConfirm::ShowConquest}, {"tournament", &PopupConfirm::ShowTournament}}) {
    CloseConfirm(tour);
    PvpLevelData::Instance()->SetConquerRewards();
    (PopupConfirm::Instance()->*show)(level, opponent, {});
    tour.Wait(0.5f);
    tour.Shot(state);
  }
  CloseConfirm(tour);
  EnterMap(tour);
  tour.Shot();
});

const Sheet kConfirmHint("PopupConfirm-hint", [](Tour& tour) {
  EnterHub(tour, 2);
  EnterMap(tour);
});

const Sheet kMapHint("SelecLevelManager-hint", [](Tour& tour) {
  EnterHub(tour, 1);
  EnterMap(tour);
  CloseConfirm(tour);
  SelecLevelManager::Instance()->ShowTutUpgrade();
  tour.Wait(0.5f);
});

const Sheet kSwipedHome("HomeScreenManager", [](Tour& tour) {
  EnterHub(tour, 9);
  // The hub served to load the profile; its screen makes way for the one built here.
  Scene().DestroyChildren();
  const HomeScreenManager* home = Scene().Add<HomeScreenManager>();
  tour.Wait(0.5f);
  tour.Shot();
  // Drags to the right, from a tenth to three quarters of the width, which brings in the panel on
  // the left. The tabs tapped below are looked for after the screen reports that panel as current.
  tour.Drag(Service<Screen>().size * Vec2(0.1f, 0.5f), Service<Screen>().size * Vec2(0.75f, 0.5f), 1);
  tour.Wait(1.5f);
  tour.Until(
      "the panel on the left", [&] { return home->CurrentHomeScreenID() == 1; }, 1);
  tour.Shot("army");
  for (const std::string tab : {"upgrade", "hour_gift"}) {
    tour.Tap("tab_" + tab);
    tour.Wait(1);
    tour.Shot(tab);
  }
});

}  // namespace
}  // namespace sf::playtest
