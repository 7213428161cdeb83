#include "battle/director/game_event_manager.h"
#include "foundation/game_data.h"
#include "playtest/battles.h"
#include "playtest/screen.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

/// Long enough for the board to spring in and its text to be typed.
constexpr float kReadingSeconds = 3;

void TapTimes(Tour& tour, std::string_view button, int times) {
  for (int i = 0; i < times; ++i) tour.Tap(button);
}

/// The lessons are seen as a player sees them: by their board and their hands.
void UntilShown(Tour& tour, std::string_view path, bool shown = true) {
  tour.Until(path, [&] { return IsShown(path) == shown; });
}

void ShotWhenRead(Tour& tour, std::string_view state) {
  tour.Wait(kReadingSeconds);
  tour.Shot(state);
}

// A new player's first launch, which goes straight into the first battle, through every step of its lesson.
const Sheet kFirstBattle("TutorialGameplay", [](Tour& tour) {
  tour.Start();
  tour.UntilScene(Const::SCENE_GAME);
  FinishOpening(tour);
  UntilShown(tour, "hand_left");
  ShotWhenRead(tour, "1-miners");
  tour.Tap("train_SWORD");
  tour.Wait(0.15f);
  tour.Shot("refused");
  TapTimes(tour, "train_MINER", 3);
  UntilShown(tour, "hand_left", false);
  UntilShown(tour, "hand_left");
  ShotWhenRead(tour, "2-swordsmen");
  TapTimes(tour, "train_SWORD", 12);
  UntilShown(tour, "hand_right");
  ShotWhenRead(tour, "3-attack");
  tour.Tap("order_attack");
  UntilShown(tour, "hand_swipe");
  ShotWhenRead(tour, "4-swipe");
  UntilShown(tour, "hand_swipe", false);
  UntilShown(tour, "TutorialBoard", false);
  UntilShown(tour, "TutorialBoard");
  tour.Wait(1.5f);
  tour.Shot("5-goal");
});

const Sheet kRetreat("NewTutorialRetreat", [](Tour& tour) {
  Prefs().SetInt(Sync::FIRSTTIMEOPPEN, 1);
  Prefs().SetInt("TUTORIAL_GAMEPLAY", 1);
  tour.Start();
  tour.UntilScene(Const::SCENE_GAME);
  EnterBattle(tour, PLAYER_STATUS::PLAYING_STORY, 1);
  FinishOpening(tour);
  UntilShown(tour, "TutorialBoard");
  tour.Wait(1.5f);
  tour.Shot("1-prepare");
  UntilShown(tour, "hand_right");
  ShotWhenRead(tour, "2-retreat");
  tour.Tap("order_retreat");
  // Sooner than the enemy's second wave would come.
  BattleEvents().EvtShowOrderDefense();
  UntilShown(tour, "hand_right");
  ShotWhenRead(tour, "3-defend");
});

}  // namespace
}  // namespace sf::playtest
