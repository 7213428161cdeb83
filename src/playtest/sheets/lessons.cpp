#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "foundation/game_data.h"
#include "playtest/battles.h"
#include "playtest/tour.h"
#include "tutorial/lessons/new_tutorial_retreat.h"
#include "tutorial/lessons/tutorial_gameplay.h"
#include "tutorial/overlay/game_ui_tutorial.h"

namespace sf::playtest {
namespace {

/// Long enough for the board to spring in and its text to be typed.
constexpr float kReadingSeconds = 3;

void TapTimes(Tour& tour, std::string_view button, int times) {
  for (int i = 0; i < times; ++i) tour.Tap(button);
}

void UntilStep(Tour& tour, int step) {
  tour.Until("the lesson's step", [step] { return TutorialGameplay::Instance()->CurrentStep() == step; });
  tour.Wait(kReadingSeconds);
}

// A new player's first launch, which goes straight into the first battle, through every step of its lesson.
const Sheet kFirstBattle("TutorialGameplay", [](Tour& tour) {
  tour.Start();
  tour.UntilScene(Const::SCENE_GAME);
  FinishOpening(tour);
  UntilStep(tour, TutorialGameplay::kTrainMiner);
  tour.Shot("1-miners");
  tour.Tap("train_SWORD");
  tour.Wait(0.15f);
  tour.Shot("refused");
  TapTimes(tour, "train_MINER", 3);
  UntilStep(tour, TutorialGameplay::kTrainSwordsman);
  tour.Shot("2-swordsmen");
  TapTimes(tour, "train_SWORD", 12);
  UntilStep(tour, TutorialGameplay::kOrderAttack);
  tour.Shot("3-attack");
  tour.Tap("order_attack");
  UntilStep(tour, TutorialGameplay::kNoticeSwipe);
  tour.Shot("4-swipe");
  tour.Until("the last step",
             [] { return TutorialGameplay::Instance()->CurrentStep() == TutorialGameplay::kNoticeDestroyToWin; });
  tour.Wait(1);
  tour.Shot("5-goal");
});

void UntilRetreatStep(Tour& tour, int step) {
  tour.Until("the lesson's step", [step] { return NewTutorialRetreat::Instance()->CurrentStep() == step; });
  tour.Wait(kReadingSeconds);
}

const Sheet kRetreat("NewTutorialRetreat", [](Tour& tour) {
  Prefs().SetInt(Sync::FIRSTTIMEOPPEN, 1);
  Prefs().SetInt("TUTORIAL_GAMEPLAY", 1);
  tour.Start();
  tour.UntilScene(Const::SCENE_GAME);
  EnterBattle(tour, PLAYER_STATUS::PLAYING_STORY, 1);
  FinishOpening(tour);
  UntilRetreatStep(tour, NewTutorialRetreat::kPrepare);
  tour.Shot("1-prepare");
  tour.Until("the enemy's attack",
             [] { return NewTutorialRetreat::Instance()->CurrentStep() == NewTutorialRetreat::kRetreat; });
  tour.Wait(kReadingSeconds);
  tour.Shot("2-retreat");
  tour.Tap("order_retreat");
  BattleEvents().EvtShowOrderDefense();
  UntilRetreatStep(tour, NewTutorialRetreat::kDefend);
  tour.Shot("3-defend");
});

const Sheet kSpotlight("GameUITutorial", [](Tour& tour) {
  Prefs().SetInt(Sync::FIRSTTIMEOPPEN, 1);
  EnterArena(tour, 5);
  GameUITutorial::Instance()->ShowButtonSword();
  tour.Wait(1);
  tour.Shot("sword");
  GameUITutorial::Instance()->ShowButtonAttack();
  tour.Wait(1);
  tour.Shot("attack");
});

}  // namespace
}  // namespace sf::playtest
