/*
 * Fights battles on the real field and photographs it at chosen moments. The sheets enter a
 * battle, fill the ranks of one side or both where the picture needs a crowd, and point the camera
 * with LookAt. Fixed waits serve where the time is known beforehand. Where it depends on the
 * fight, such as a wounded boss or a fallen statue, Until watches the battle's own state instead.
 */
#include "battle/camera/screen_mngr.h"
#include "battle/director/game_manager.h"
#include "battle/field/goal.h"
#include "battle/scenery/panel_blind.h"
#include "engine/ui/interface.h"
#include "foundation/game_data.h"
#include "foundation/kit/palette.h"
#include "foundation/storage/keys.h"
#include "playtest/battles.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

// The battle goes on during the wait, so `seconds` is fighting time as well as time for the camera
// to arrive.
void LookAt(Tour& tour, float x, float seconds) {
  ScreenMngr::Instance()->MoveToAPoint(x);
  tour.Wait(seconds);
}

/// One battle from the first gold to the fall of the statue.
const Sheet kBattle("Battlefield", [](Tour& tour) {
  EnterArena(tour, 5);
  for (UnitType type : kTrainableTypes) {
    // Goes by the order of the enum: the types before MAGE get three units, the others one.
    for (int i = 0; i < (type < UnitType::MAGE ? 3 : 1); ++i) Battle().SpawnUnit(type, false);
  }
  LookAt(tour, -13, 20);
  Battle().SendThroughPortal(UnitType::SWORD, 3, 0.4f, UnitSkin::GOLD, true);
  tour.Wait(1.5f);
  tour.Shot("home");

  FillRanks(false, 24);
  FillRanks(true, 20);
  LookAt(tour, 0, 5);
  tour.Shot("clash");

  FillRanks(false, 45, UnitSkin::DRAGON);
  Goal& statue = *Battle().enemyUnit->goal;
  LookAt(tour, 13, 1);
  // The defence is raised once the siege has visibly begun: a statue of 1000 health must be below
  // 800.
  tour.Until("the siege", [&] { return statue.health < statue.healthMax * 0.8f; });
  statue.ActiveStatueDefense(1.5f);
  tour.Wait(1);
  tour.Shot("siege");

  tour.Until("the statue's fall", [] { return Battle().IsOver(); });
  // Both waits count from the statue's fall: the collapse is taken 1.3 s after it and the victory
  // 3.5 s after it.
  tour.Wait(1.3f);
  tour.Shot("collapse");
  tour.Wait(2.2f);
  tour.Shot("won");
});

const Sheet kBoss("Battlefield-boss", [](Tour& tour) {
  EnterArena(tour, 9);
  // Looked up before the player's ranks are filled, so the condition below follows this one giant
  // from the start of the fight.
  const Handle<UnitBase> boss = Battle().enemyUnit->FirstOf(UnitType::GIANT);
  LookAt(tour, 12, 12);
  FillRanks(false, 20);
  tour.Until("a wounded boss", [&] { return boss->health < boss->healthMax * 0.9f; });
  tour.Shot();
});

const Sheet kEndless("Battlefield-endless", [](Tour& tour) {
  EnterBattle(tour, PLAYER_STATUS::PLAYING_ENDLESS, 10);
  FinishOpening(tour);
  tour.Wait(1);
  LookAt(tour, -17, 2);
  tour.Shot();
});

const Sheet kShowpiece("Battlefield-showpiece", [](Tour& tour) {
  EnterArena(tour, 5);
  // With its story seen, the showpiece is fought on the selected level.
  Prefs().SetInt(Sync::FIRSTTIMEOPPEN, 1);
  *DataManager::Instance()->Level(5) = DataManager::Instance()->campaign_data.specialLevel;
  GlobalSetting::Instance()->SetMode(PLAY_MODE::SPECIAL_LEVEL);
  // The arena is already running in its usual mode. Its scene is loaded anew once the story flag,
  // the level and the mode are set, since the showpiece begins with them.
  LoadScene(Const::SCENE_GAME);
  tour.Step();
  FinishOpening(tour);
  FillRanks(false, 20, UnitSkin::GOLD);
  // Fetched after the reload, because the arena's earlier statue went with its scene.
  Goal& statue = *Battle().enemyUnit->goal;
  statue.Hit(statue.healthMax * 0.6f, nullptr, false);
  tour.Wait(15.5f);
  tour.Shot();
});

const Sheet kBlind("PanelBlind", [](Tour& tour) {
  EnterArena(tour, 5);
  // A handle rather than a pointer, because the blind goes away by itself and the last condition
  // asks whether it is gone.
  const Handle<Node> blind = Scene().Add<Canvas>(Layer::kOverlay)->Add<PanelBlind>();
  tour.Wait(PanelBlind::kSeconds - 0.1f);
  tour.Shot();
  tour.Until(
      "the next battle", [&] { return !blind; }, 1);
});

const Sheet kDuel("Battlefield-pvp", [](Tour& tour) {
  EnterBattle(tour, PLAYER_STATUS::PLAYING_PVP, 10);
  tour.Wait(5);
  LookAt(tour, 15, 25);
  tour.Shot();
});

}  // namespace
}  // namespace sf::playtest
