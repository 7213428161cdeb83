#include "battle/commanders/player_control.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/storage/keys.h"
#include "playtest/battles.h"
#include "playtest/tour.h"
#include "tutorial/overlay/game_ui_tutorial.h"
#include "tutorial/story/older/booster_tutorials.h"
#include "tutorial/story/older/first_battle_tutorials.h"
#include "tutorial/story/older/other_tutorials.h"
#include "tutorial/story/story_intro.h"
#include "tutorial/story/tutorial_endless.h"

namespace sf::playtest {
namespace {

using enum PLAYER_STATUS;

StoryIntro& Story() { return *StoryIntro::Instance(); }

void ShotSoon(Tour& tour, std::string_view state, float seconds = 1.2f) {
  tour.Wait(seconds);
  tour.Shot(state);
}

/// The opening battle that is there to be lost, with its two pages.
void ShootShowpiece(Tour& tour) {
  EnterBattle(tour, PLAYING_STORY, 0);
  Prefs().DeleteKey(Sync::FIRSTTIMEOPPEN);
  GlobalSetting::Instance()->SetMode(PLAY_MODE::SPECIAL_LEVEL);
  LoadScene(Const::SCENE_GAME);
  tour.Step(2);
  tour.Until("the first page", [] { return StoryIntro::Instance() && Story().IsStoryShown(); });
  ShotSoon(tour, "page-1-typing", 2.5f);
  tour.Tap("story_skip");
  ShotSoon(tour, "page-1", 0.5f);
  tour.Tap("story_continue");
  ShotSoon(tour, "boxes-level-1", 2);

  Battle().Lose();
  tour.Until("the second page", [] { return Story().IsStoryShown() && Story().Id() == 2; });
  tour.Wait(1.5f);
  tour.Tap("story_skip");
  ShotSoon(tour, "page-2", 0.5f);
  tour.Tap("story_continue");
  tour.Until("the first campaign level", [] { return GameManager::Instance() && Battle().level.id == 1; });
}

const Sheet kPages("StoryIntro", [](Tour& tour) {
  ShootShowpiece(tour);

  EnterArena(tour, 5);
  tour.Tap("pause");
  tour.Tap("pause_help");
  ShotSoon(tour, "how-to-play");
  tour.Tap("understood");

  Story().ShowBoxLevel3();
  ShotSoon(tour, "boxes-level-3", 2);
  Story().ShowBoxLevel4();
  ShotSoon(tour, "boxes-level-4", 2);
  Story().ShowBoxSpecial();
  ShotSoon(tour, "boxes-special", 2.5f);

  Prefs().DeleteKey("TUTORIAL_GAMEPLAY");
  PlayerControl::Instance()->AddGold(2000);
  Story().ShowTutorialGameplay();
  ShotSoon(tour, "call-troops");
  for (int i = 0; i < 3; ++i) tour.Tap("call_train");
  ShotSoon(tour, "call-troops-counting", 0.3f);
  Story().OnTroopsReady();

  Story().ShowSupportBoosterGiant(6);
  tour.Until("the support giants' stop", [] { return Story().IsBoosterLessonShown(); });
  ShotSoon(tour, "support-giant", 2);
  tour.Tap("lesson_boosters");
  ShotSoon(tour, "support-giant-call");
  tour.Tap("lesson_giants");
  ShotSoon(tour, "support-giants-come", 4);
});

const Sheet kBoosterLesson("StoryIntro-boosters", [](Tour& tour) {
  EnterBattle(tour, PLAYING_STORY, 2);
  FinishOpening(tour);
  tour.Tap("order_attack");
  tour.Until("the booster lesson", [] { return Story().IsBoosterLessonShown(); });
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
  PlayerData::Instance()->SetHighestEndlessLevel(3);
  LoadScene(Const::SCENE_SELECTLEVEL);
  tour.UntilScene(Const::SCENE_SELECTLEVEL);
  // The map opens on the level to play.
  tour.Tap("PopupConfirm/close");
  tour.Tap("endless");
  ShotSoon(tour, "typing", 2);
  tour.Tap("story_skip");
  ShotSoon(tour, {}, 0.5f);
  PlayerData::Instance()->SetHighestEndlessLevel(10000);
  tour.Tap("endless_story_go");
  ShotSoon(tour, "coming-soon");
});

const Sheet kStoryEnd("PopupStoryEnd", [](Tour& tour) {
  EnterBattle(tour, PLAYING_STORY, 16);
  FinishOpening(tour);
  Battle().Win();
  tour.UntilNode("PopupEndgameLandscape/claim");
  tour.Tap("claim");
  // A first clear offers a bonus before it leads on.
  tour.Tap("btn_no_thanks");
  tour.UntilNode("PopupStoryEnd");
  ShotSoon(tour, {}, 2);
});

template <class T>
T& Place() {
  T& tutorial = *Scene().Add<T>();
  return tutorial;
}

void TrainWithGold(Tour& tour, UnitType type, int times) {
  for (int i = 0; i < times; ++i) {
    PlayerControl::Instance()->AddGold(Commander::CostOf(type));
    tour.Tap(Format("train_{0}", NameOf(type)));
  }
}

/// The older family that no scene holds any more, placed into an arena one by one.
const Sheet kOlder("OlderTutorials", [](Tour& tour) {
  Prefs().SetInt("TUTORIAL_BOOSTER", 1);
  EnterArena(tour, 5);
  auto& miner = Place<TutorialMiner>();
  ShotSoon(tour, "miner-board");
  tour.Tap("board_ok");
  ShotSoon(tour, "miner-spotlight");
  TrainWithGold(tour, UnitType::MINER, 4);
  tour.Until("the troops' board", [&] { return miner.Step() == 4; });
  tour.Tap("board_ok");
  TrainWithGold(tour, UnitType::SWORD, 8);
  tour.Until("the attack's board", [&] { return miner.Step() == 7; });
  tour.Tap("board_ok");
  ShotSoon(tour, "miner-attack");
  tour.Tap("order_attack");
  miner.Destroy();

  EnterArena(tour, 5);
  Place<TutorialLevel1Lanscape>();
  ShotSoon(tour, "level1-panel");

  EnterArena(tour, 5);
  for (Powerup& booster : DataManager::Instance()->powerup_data.Powerups) booster.SetAmount(2);
  auto& booster = Place<TutorialBooster>();
  tour.Step(2);
  BattleEvents().EvtGoalGetHIt();
  ShotSoon(tour, "booster-board");
  tour.Tap("board_ok");
  tour.Tap("switch");
  ShotSoon(tour, "booster-list");
  BattleEvents().EvtUseBooster();
  tour.Until("the counter-attack's board", [&] { return booster.Step() == 6; });
  tour.Tap("board_ok");
  ShotSoon(tour, "booster-attack");
  tour.Tap("order_attack");
  booster.Destroy();

  EnterArena(tour, 5);
  Place<TutotiaLv2Lanscape>();
  tour.Step(2);
  BattleEvents().EvtGoalGetHIt();
  ShotSoon(tour, "level2-panel");

  EnterArena(tour, 5);
  Place<TutorialRetreat>().Step1();
  ShotSoon(tour, "retreat");
  tour.Tap("retreat_ok");

  Place<TutorialMiniMap>();
  ShotSoon(tour, "minimap");
  tour.Tap("minimap_ok");
  tour.Tap("minimap_go");

  Place<TutorialUpgrade>();
  ShotSoon(tour, "upgrade");
  tour.Tap("board_ok");
});

}  // namespace
}  // namespace sf::playtest
