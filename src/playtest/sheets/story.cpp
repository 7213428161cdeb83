/*
 * Photographs the story and its lessons: the opening battle and its pages, the boxes over later
 * levels, the booster and endless lessons, the ending, and the older lessons. Tours wait for what
 * the screen shows, through UntilShown and UntilReading, and then shoot. Moments that play does
 * not lead to are raised through the game's showcase, which needs a battle to be running. Lessons
 * change stored keys, gold and events as they go, so the order of steps is part of each tour.
 */
#include "battle/commanders/player_control.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/storage/keys.h"
#include "playtest/battles.h"
#include "playtest/failure.h"
#include "playtest/game.h"
#include "playtest/screen.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

using enum PLAYER_STATUS;

/// The story is seen as a player sees it: by what is on the screen.
void UntilShown(Tour& tour, std::string_view path, bool shown = true) {
  // The path serves both as what is looked for and as the name of the wait. Passing false waits
  // for the node to go.
  tour.Until(path, [&] { return IsShown(path) == shown; });
}

// Met as soon as at least one node reads this text, whichever node it is.
void UntilReading(Tour& tour, std::string_view text) {
  tour.Until(text, [&] { return !NodesReading(text).empty(); });
}

/// What play never reaches is raised through the game's own showcase.
void Raise(Showcase moment) {
  // The showcase answers false when it has no battle to show the moment in; failing here names the
  // cause, instead of a later tap missing its node.
  if (!TheGame().showUnreached(moment)) Fail("There is no battle to show it in");
}

void ShotSoon(Tour& tour, std::string_view state, float seconds = 1.2f) {
  tour.Wait(seconds);
  tour.Shot(state);
}

/// The opening battle that is there to be lost, with its two pages.
void ShootShowpiece(Tour& tour) {
  // A normal battle is entered first. Then the first-launch key is removed and the special mode
  // set, and the scene is loaded again, so that it starts with both in place.
  EnterBattle(tour, PLAYING_STORY, 0);
  Prefs().DeleteKey(Sync::FIRSTTIMEOPPEN);
  GlobalSetting::Instance()->SetMode(PLAY_MODE::SPECIAL_LEVEL);
  LoadScene(Const::SCENE_GAME);
  // Lets the scene change take place, so the wait below looks at the new battle and not the old
  // one.
  tour.Step(2);
  UntilShown(tour, "story_page");
  ShotSoon(tour, "page-1-typing", 2.5f);
  // Skipping finishes the typing and leaves the page up, which is why the full page is shot after
  // it; continuing closes the page.
  tour.Tap("story_skip");
  ShotSoon(tour, "page-1", 0.5f);
  tour.Tap("story_continue");
  ShotSoon(tour, "boxes-level-1", 2);

  // The first page has to be gone before the battle is lost. Otherwise the next wait could be met
  // by that page instead of the second.
  UntilShown(tour, "story_page", false);
  Battle().Lose();
  UntilShown(tour, "story_page");
  tour.Wait(1.5f);
  tour.Tap("story_skip");
  ShotSoon(tour, "page-2", 0.5f);
  tour.Tap("story_continue");
  // Between the two scenes there may be no manager, so the instance is tested before the battle's
  // level is read.
  tour.Until("the first campaign level", [] { return GameManager::Instance() && Battle().level.id == 1; });
}

// Begins with the opening battle, then raises the remaining moments one after another in a single
// arena.
const Sheet kPages("StoryIntro", [](Tour& tour) {
  ShootShowpiece(tour);

  EnterArena(tour, 5);
  tour.Tap("pause");
  tour.Tap("pause_help");
  ShotSoon(tour, "how-to-play");
  tour.Tap("understood");

  Raise(Showcase::BoxesLevel3);
  ShotSoon(tour, "boxes-level-3", 2);
  Raise(Showcase::BoxesLevel4);
  ShotSoon(tour, "boxes-level-4", 2);
  Raise(Showcase::BoxesSpecial);
  ShotSoon(tour, "boxes-special", 2.5f);

  // The lesson's key is removed and gold is added before troops are called, so the lesson counts
  // as not yet done and the three trainings can be paid for.
  Prefs().DeleteKey("TUTORIAL_GAMEPLAY");
  PlayerControl::Instance()->AddGold(2000);
  Raise(Showcase::CallTroops);
  ShotSoon(tour, "call-troops");
  for (int i = 0; i < 3; ++i) tour.Tap("call_train");
  // A short wait after three taps shows the count partway.
  ShotSoon(tour, "call-troops-counting", 0.3f);
  // Ends the call for troops before the giants are raised; it has no picture of its own.
  Raise(Showcase::TroopsReady);

  Raise(Showcase::SupportGiants);
  // The boosters' hint comes some time after the giants' lesson is raised, so the tour waits for
  // the node, not for a fixed time.
  UntilShown(tour, "lesson_boosters");
  ShotSoon(tour, "support-giant", 2);
  tour.Tap("lesson_boosters");
  ShotSoon(tour, "support-giant-call");
  tour.Tap("lesson_giants");
  ShotSoon(tour, "support-giants-come", 4);
});

// Follows the booster lesson as it comes up in play: the attack order sets it off, and each tap on
// a hint brings the next one.
const Sheet kBoosterLesson("StoryIntro-boosters", [](Tour& tour) {
  EnterBattle(tour, PLAYING_STORY, 2);
  FinishOpening(tour);
  tour.Tap("order_attack");
  UntilShown(tour, "lesson_boosters");
  ShotSoon(tour, "switch", 3.5f);
  tour.Tap("lesson_boosters");
  ShotSoon(tour, "elite", 3.5f);
  tour.Tap("lesson_elite");
  ShotSoon(tour, "attack", 3.5f);
  tour.Tap("lesson_attack");
  ShotSoon(tour, "after", 2);
});

const Sheet kEndless("TutorialEndless", [](Tour& tour) {
  EnterBattle(tour, PLAYING_STORY, 5);
  // Progress is set before the level map is loaded, so that the map opens with it.
  PlayerData::Instance()->SetHighestEndlessLevel(3);
  LoadScene(Const::SCENE_SELECTLEVEL);
  tour.UntilScene(Const::SCENE_SELECTLEVEL);
  // The map opens on the level to play.
  tour.Tap("PopupConfirm/close");
  tour.Tap("endless");
  ShotSoon(tour, "typing", 2);
  // Skipping the typing leaves the full text, which becomes the sheet's main picture.
  tour.Tap("story_skip");
  ShotSoon(tour, {}, 0.5f);
  // Raised far beyond the levels there are, so that going on leads to the notice for content still
  // to come.
  PlayerData::Instance()->SetHighestEndlessLevel(10000);
  tour.Tap("endless_story_go");
  ShotSoon(tour, "coming-soon");
});

const Sheet kStoryEnd("PopupStoryEnd", [](Tour& tour) {
  EnterBattle(tour, PLAYING_STORY, 16);
  FinishOpening(tour);
  Battle().Win();
  // Waits for the claim button itself, as it is what the next line taps.
  tour.UntilNode("PopupEndgameLandscape/claim");
  tour.Tap("claim");
  // A first clear offers a bonus before it leads on.
  tour.Tap("btn_no_thanks");
  tour.UntilNode("PopupStoryEnd");
  ShotSoon(tour, {}, 2);
});

// Pays for each unit just before it is trained, so the taps succeed whatever gold is left: four
// miners bring in exactly four times a miner's cost.
void TrainWithGold(Tour& tour, UnitType type, int times) {
  for (int i = 0; i < times; ++i) {
    PlayerControl::Instance()->AddGold(Commander::CostOf(type));
    tour.Tap(Format("train_{0}", NameOf(type)));
  }
}

/// The older family that no scene holds any more, placed into an arena one by one.
const Sheet kOlder("OlderTutorials", [](Tour& tour) {
  // Marks the booster lesson as done, so that it does not come up among the older ones.
  Prefs().SetInt("TUTORIAL_BOOSTER", 1);
  EnterArena(tour, 5);
  Raise(Showcase::OlderMiner);
  ShotSoon(tour, "miner-board");
  tour.Tap("board_ok");
  ShotSoon(tour, "miner-spotlight");
  TrainWithGold(tour, UnitType::MINER, 4);
  // Several boards share the same confirm button, so the next board is told apart by its text
  // before the button is tapped.
  UntilReading(tour, "TRAIN YOUR TROOPS!");
  tour.Tap("board_ok");
  TrainWithGold(tour, UnitType::SWORD, 8);
  UntilReading(tour, "LET'S FIGHT!");
  tour.Tap("board_ok");
  ShotSoon(tour, "miner-attack");
  tour.Tap("order_attack");

  // A fresh arena keeps the miner's lesson and its trained troops out of the next picture.
  EnterArena(tour, 5);
  Raise(Showcase::OlderLevel1);
  ShotSoon(tour, "level1-panel");

  EnterArena(tour, 5);
  // Taken by reference, so the amounts change in the shared data: two of every booster, enough for
  // the lesson to list and use.
  for (Powerup& booster : DataManager::Instance()->powerup_data.Powerups) booster.SetAmount(2);
  Raise(Showcase::OlderBooster);
  tour.Step(2);
  // Stands in for a real hit on the statue. The two steps before it give the lesson time to start
  // listening.
  BattleEvents().EvtGoalGetHIt();
  ShotSoon(tour, "booster-board");
  tour.Tap("board_ok");
  tour.Tap("switch");
  ShotSoon(tour, "booster-list");
  // Reports a booster as used without using one, which moves the lesson on to its attack board.
  BattleEvents().EvtUseBooster();
  UntilReading(tour, "LET'S FIGHT!");
  tour.Tap("board_ok");
  ShotSoon(tour, "booster-attack");
  tour.Tap("order_attack");

  EnterArena(tour, 5);
  Raise(Showcase::OlderLevel2);
  tour.Step(2);
  BattleEvents().EvtGoalGetHIt();
  ShotSoon(tour, "level2-panel");

  EnterArena(tour, 5);
  Raise(Showcase::OlderRetreat);
  ShotSoon(tour, "retreat");
  tour.Tap("retreat_ok");

  // The map and upgrade lessons follow in the same arena, each raised once the one before it has
  // been dismissed.
  Raise(Showcase::OlderMiniMap);
  ShotSoon(tour, "minimap");
  tour.Tap("minimap_ok");
  tour.Tap("minimap_go");

  Raise(Showcase::OlderUpgrade);
  ShotSoon(tour, "upgrade");
  tour.Tap("board_ok");
});

}  // namespace
}  // namespace sf::playtest
