/*
 * Brings the battle's interface into states that would take long to reach by play. The sheets
 * enter a battle, then write to its level, its stock or the preferences and raise battle events by
 * hand, and ShotSoon takes the picture a second later. Buttons are tapped by name where a panel
 * has to be opened or closed. The sheet of level messages differs: it measures labels and fails on
 * the first that is too long.
 */
#include "battle/ai/enemy_control.h"
#include "battle/camera/screen_mngr.h"
#include "battle/commanders/player_control.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle_ui/hud/game_ui_manager.h"
#include "battle_ui/hud/laybel_time_active.h"
#include "foundation/game_data.h"
#include "playtest/battles.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

using enum PLAYER_STATUS;

void ShotSoon(Tour& tour, std::string_view state) {
  tour.Wait(1);
  tour.Shot(state);
}

const Sheet kStory("GameUIManager", [](Tour& tour) {
  Prefs().SetInt(Sync::FIRSTTIMEOPPEN, 1);
  EnterArena(tour, 5);
  FillRanks(false, 16);
  FillRanks(true, 14);
  PlayerControl::Instance()->SetGlobalOrderDefend(false);
  ScreenMngr::Instance()->MoveToAPoint(-8);
  tour.Wait(4);

  GameEventManager& events = BattleEvents();
  // The level's type and the troops' value are written before the offers are raised, so whoever
  // answers the events finds them in place.
  Battle().level.type = LevelType::kSurvival2;
  Battle().instantTroopsValue = 15;
  events.EvtOfferTroops();
  events.EvtOfferHeal();
  events.EvtOfferTime();
  events.EvtWave(2, 5);
  events.EvtNotice(NOTICE_TYPE::TIME_ATTACK, 2);
  ShotSoon(tour, "offers");

  // Stocked before the bar is switched over, so that the tap on `booster_1` has a booster to
  // spend.
  for (Powerup& booster : DataManager::Instance()->powerup_data.Powerups) booster.SetAmount(3);
  tour.Tap("BottomBar/switch");
  tour.Tap("booster_1");
  tour.Tap("speed");
  tour.Wait(2);
  ShotSoon(tour, "boosters");

  tour.Tap("pause");
  tour.Tap("PopupPause/music");
  tour.Wait(1);
  tour.ShotAs("PopupPause");
});

const Sheet kModes("GameUIManager-modes", [](Tour& tour) {
  const std::pair<PLAYER_STATUS, const char*> kStates[] = {
      {PLAYING_ENDLESS, "endless"}, {PLAYING_DAILY_SURVIVAL, "daily"}, {PLAYING_PVP, "pvp"}};
  EnterArena(tour, 0);
  ShotSoon(tour, "first");
  // Each round leaves the battle before it for a new one. The last is the PvP battle, and that is
  // where `quit` is tapped below, so the order of kStates decides what that picture shows.
  for (const auto& [status, state] : kStates) {
    EnterBattle(tour, status, 10);
    FinishOpening(tour);
    tour.Wait(2);
    ShotSoon(tour, state);
  }
  tour.Tap("quit");
  ShotSoon(tour, "quit");
});

// Messages are closed with their own button before the next is raised, so that no two share a
// picture. The last one stays open.
const Sheet kMessages("BattleMessage", [](Tour& tour) {
  EnterArena(tour, 3);
  Battle().ShowHelp();
  ShotSoon(tour, "level");
  tour.Tap("LevelMessage/ok");

  BattleEvents().EvtReinforcementMessage();
  ShotSoon(tour, "reinforcement");
  tour.Tap("ReinforcementMessage/ok");
  for (const bool isWarning : {true, false}) {
    BattleEvents().EvtPlayerReinforcementMessage(isWarning);
    ShotSoon(tour, isWarning ? "train" : "no-retreat");
    tour.Tap("story/ok");
  }
  BattleEvents().EvtOfferFreeTroops(UnitType::MAGE);
  ShotSoon(tour, "free-troops");
});

/// Every level's message must fit its paper.
const Sheet kLevels("LevelMessage", [](Tour& tour) {
  EnterArena(tour, 5);
  for (int id = 1; id <= 17; ++id) {
    // Changing the id within the running battle saves entering 17 arenas.
    Battle().level.id = id;
    Battle().ShowHelp();
    tour.Wait(0.6f);
    for (Label* label : GameUIManager::Instance()->FindAll<Label>()) {
      // The layout is brought up to date before the label is measured. Hidden labels don't count.
      label->UpdateLayout();
      if (label->IsActiveInTree() && label->Overflows()) Fail("Too long: {}", label->Text());
    }
  }
});

const Sheet kCountdown("LaybelTimeActive", [](Tour& tour) {
  EnterArena(tour, 5);
  Widget* row = GameUIManager::Instance()->Append(ui::Make<LaybelTimeActiveControler>().At(kTop, {0, 240}));
  // The timers start 3 s apart, so at the end they have run for 9, 6 and 3 s and show different
  // times.
  for (const PowerupName booster : {PowerupName::SwordmanRage, PowerupName::ArcherRain, PowerupName::GiantStrength}) {
    row->Add<LaybelTimeActive>(booster, 12)->HandleCountTime();
    tour.Wait(3);
  }
});

}  // namespace
}  // namespace sf::playtest
