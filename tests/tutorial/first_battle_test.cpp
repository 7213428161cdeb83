/*
 * Plays the lesson of a new player's first battle by tapping the real buttons, and follows it
 * through its current step, the board's text, the pointing hands and the order buttons.
 * StartLesson brings a battle to the miner step, from which most tests go on. Steps change some
 * time after the tap that completes them, so the tests wait with RunUntil. The later tests cover
 * what ends or disturbs the lesson: a pause, a win, a defeat, and a battle left halfway.
 */
#include "lesson_test.h"
#include "tutorial/lessons/tutorial_gameplay.h"
#include "tutorial/overlay/pointing_hand.h"

namespace sf {
namespace {

using enum GlobalOrder;

class FirstBattleTest : public LessonTest {
 protected:
  static TutorialGameplay& Lesson() { return *TutorialGameplay::Instance(); }
  // Hides the inherited Step, which advances frames. In these tests a bare Step() reads the
  // lesson, and time moves through RunFor, RunUntil and Tap.
  static int Step() { return Lesson().CurrentStep(); }

  /// The first battle of a new player, with its message read and the lesson's first second gone by.
  void StartLesson() {
    StartStory(0);
    Tap("ok");
    // A failed ASSERT leaves only this helper, not the test that called it, so a test that depends
    // on the step has to check it again.
    ASSERT_TRUE(RunUntil([] { return Step() == TutorialGameplay::kTrainMiner; }, 2));
    RunFor(0.7f);
  }
  // Each Tap waits for the button and then runs 0.7 seconds, so these taps are spread over time.
  // Tap's own `times` would fire them with no frame in between.
  void TapTimes(std::string_view button, int times) {
    for (int i = 0; i < times; ++i) Tap(button);
  }
};

TEST_F(FirstBattleTest, LeadsFromMinersToSwordsmenToTheAttackAndRefusesEverythingElse) {
  StartLesson();
  ASSERT_EQ(Step(), TutorialGameplay::kTrainMiner);
  EXPECT_TRUE(Board().IsShown());
  EXPECT_TRUE(Overlay().HandLeft().IsActive());
  for (const GlobalOrder order : {RETREAT, DEFEND, ATTACK}) EXPECT_FALSE(IsOrderOpen(order));

  // The field may hold miners from the start, so later counts are relative to this one.
  const int miners = OnField(UnitType::MINER);
  // The wrong unit for this step: nothing is trained, and the board keeps pointing out what is
  // wanted.
  Tap("train_SWORD");
  EXPECT_EQ(OnField(UnitType::SWORD), 0);
  EXPECT_TRUE(Board().IsMentioning() || Board().IsShown());
  TapTimes("train_MINER", 3);
  EXPECT_EQ(OnField(UnitType::MINER), miners + 3);
  EXPECT_EQ(Board().Content(), GameLanguage::Get("tut_gameplay_1", 3, 3));
  Tap("train_MINER");
  EXPECT_EQ(OnField(UnitType::MINER), miners + 3) << "the fourth miner waits for the end of the lesson";

  // Read before the step changes, because the swordsmen's gold must be there by the time the new
  // step is seen.
  const float gold = PlayerControl::Instance()->Gold();
  ASSERT_TRUE(RunUntil([] { return Step() == TutorialGameplay::kTrainSwordsman; }, 5));
  // Besides what the miners bring meanwhile.
  EXPECT_GE(PlayerControl::Instance()->Gold(), gold + TutorialGameplay::kSwordsmanGold);
  RunFor(0.7f);
  // The refusal has turned round: miners are now the unit that cannot be trained.
  Tap("train_MINER");
  EXPECT_EQ(OnField(UnitType::MINER), miners + 3);
  // One tap more than the lesson wants. The thirteenth must not count, so both the counter and the
  // text stay at 12.
  TapTimes("train_SWORD", 13);
  EXPECT_EQ(Lesson().CurrentSwordsman(), 12);
  EXPECT_EQ(Board().Content(), GameLanguage::Get("tut_gameplay_2", 12, 12));

  ASSERT_TRUE(RunUntil([] { return Step() == TutorialGameplay::kOrderAttack; }, 5));
  RunFor(0.7f);
  EXPECT_TRUE(IsOrderOpen(ATTACK));
  EXPECT_FALSE(IsOrderOpen(RETREAT) || IsOrderOpen(DEFEND));
  EXPECT_TRUE(Overlay().HandRight().IsActive());
  // Giving the order that the lesson asks for opens the other two as well, and puts the hand away.
  Tap("order_attack");
  for (const GlobalOrder order : {RETREAT, DEFEND, ATTACK}) EXPECT_TRUE(IsOrderOpen(order));
  EXPECT_FALSE(Overlay().HandRight().IsActive());

  ASSERT_TRUE(RunUntil([] { return Step() == TutorialGameplay::kNoticeSwipe; }, 5));
  RunFor(1);
  EXPECT_TRUE(Overlay().HandSwipe().IsActive());
  ASSERT_TRUE(RunUntil([] { return Step() == TutorialGameplay::kNoticeDestroyToWin; }, 8));
  RunFor(3);
  EXPECT_FALSE(Board().IsActive() || Overlay().HandSwipe().IsActive());
  // The fourth miner, refused during the first step, can be trained now that the lesson is over.
  Tap("train_MINER");
  EXPECT_EQ(OnField(UnitType::MINER), miners + 4);
}

TEST_F(FirstBattleTest, CountsTapsThatTheCommanderCannotPayFor) {
  StartLesson();
  // Adding the negative of the balance leaves no gold. No miner can then be paid for, yet the
  // three taps complete the step.
  PlayerControl::Instance()->AddGold(-PlayerControl::Instance()->Gold());
  const int miners = OnField(UnitType::MINER);
  TapTimes("train_MINER", 3);
  EXPECT_EQ(OnField(UnitType::MINER), miners);
  EXPECT_TRUE(RunUntil([] { return Step() == TutorialGameplay::kTrainSwordsman; }, 5));
}

TEST_F(FirstBattleTest, StandsStillWhileTheBattleIsPausedAndGoesOnAfter) {
  StartLesson();
  TapTimes("train_MINER", 3);
  // The third tap has already set the change of step going. Six seconds exceed the five within
  // which it comes otherwise, so an unchanged step shows that the lesson's wait stands still too.
  Battle().PauseGame();
  RunFor(6);
  EXPECT_EQ(Step(), TutorialGameplay::kTrainMiner);
  Battle().ContinueGame();
  EXPECT_TRUE(RunUntil([] { return Step() == TutorialGameplay::kTrainSwordsman; }, 5));
}

TEST_F(FirstBattleTest, AWinEndsItForGoodButTheReportsSeeTheLevelThatWasPlayed) {
  StartLesson();
  // The win stores the finished lesson at once, but the profile moves from level 0 to 1 only
  // later. After three seconds it must still be 0.
  Battle().Win();
  EXPECT_EQ(Prefs().GetInt("TUTORIAL_GAMEPLAY"), 1);
  EXPECT_EQ(Profile().Level(), 0);
  RunFor(1);
  EXPECT_FALSE(Board().IsShown() || Overlay().HandLeft().IsActive());
  RunFor(2);
  EXPECT_EQ(Profile().Level(), 0);
  EXPECT_TRUE(RunUntil([] { return Profile().Level() == 1; }, 5)) << "when the result shows";

  // The lesson does not come back, whichever way the level is played again.
  Profile().SetHighestLevel(1);
  // StartLesson would not do here, as it waits for the miner step, which must not come.
  StartStory(0);
  Tap("ok");
  RunFor(2);
  EXPECT_EQ(Step(), TutorialGameplay::kNotStarted);
  const int swordsmen = OnField(UnitType::SWORD);
  Tap("train_SWORD");
  EXPECT_EQ(OnField(UnitType::SWORD), swordsmen + 1);
  // Even announcing the lesson's start directly must not bring it back once it is stored as done.
  BattleEvents().EvtTutorialGameplayStart();
  EXPECT_EQ(Step(), TutorialGameplay::kNotStarted);
}

TEST_F(FirstBattleTest, ALostBattleStoresNothingAndTheNextOneStartsAfresh) {
  StartLesson();
  TapTimes("train_MINER", 2);
  Battle().Lose();
  RunFor(1);
  EXPECT_FALSE(Prefs().HasKey("TUTORIAL_GAMEPLAY"));
  EXPECT_FALSE(Board().IsShown());

  StartLesson();
  EXPECT_EQ(Step(), TutorialGameplay::kTrainMiner);
  // The two miners counted in the lost battle are forgotten.
  EXPECT_EQ(Lesson().CurrentMiner(), 0);
}

TEST_F(FirstBattleTest, ABattleLeftInTheMiddleOfAStepLeavesNothingBehindForTheNext) {
  StartLesson();
  TapTimes("train_MINER", 3);
  // The old battle had its board's hide and the next step on their way.
  StartLesson();
  // Long enough for a leftover of the old battle to arrive. It would hide the new board or skip
  // the miner step, although nobody has tapped in this battle.
  RunFor(5);
  EXPECT_EQ(Step(), TutorialGameplay::kTrainMiner);
  EXPECT_TRUE(Board().IsShown());
  EXPECT_TRUE(Overlay().HandLeft().IsActive());
  EXPECT_FALSE(IsOrderOpen(ATTACK));
}

TEST_F(FirstBattleTest, TheHandsPointAtTheirButtonsAtEveryScreenShape) {
  const std::pair<const char*, Vec2> screens[] = {
      {"16:9", {1920, 1080}}, {"20:9", {2400, 1080}}, {"4:3", {1440, 1080}}, {"18.5:9", {2960, 1440}}};
  using Move = void (NewTutorialManager::*)(int);
  // Pointers to the two methods let one table drive both hands, and later tell which hand to look
  // at.
  constexpr auto kLeft = &NewTutorialManager::UpdateHandLeftPos;
  constexpr auto kRight = &NewTutorialManager::UpdateHandRightPos;
  // In order; a place that is no place leaves the hand where it was.
  const std::tuple<Move, int, const char*> moves[] = {{kLeft, hand_place::kMiner, "train_MINER"},
                                                      {kLeft, hand_place::kSwordsman, "train_SWORD"},
                                                      {kLeft, 3, "train_SWORD"},
                                                      {kRight, -1, "order_attack"},
                                                      {kRight, hand_place::kRetreat, "order_retreat"},
                                                      {kRight, hand_place::kDefend, "order_defend"},
                                                      {kRight, 0, "order_defend"}};
  for (const auto& [shape, size] : screens) {
    // Set before the battle is loaded, so each shape gets a scene of its own.
    Service<Screen>().size = size;
    StartLesson();
    // The table also points at order buttons, which are closed at the miner step.
    Overlay().UnblockAllOrders();
    // Rows build on one another: place 3 expects the hand where the swordsman row left it. The
    // first right-hand row has no such forerunner, so it checks where that hand points from the
    // start.
    for (const auto& [move, place, button] : moves) {
      (Overlay().*move)(place);
      PointingHand& hand = move == kLeft ? Overlay().HandLeft() : Overlay().HandRight();
      hand.Show();
      EXPECT_TRUE(Reachable(button)->Bounds().Contains(hand.Fingertip())) << shape << " " << button;
    }
  }
}

}  // namespace
}  // namespace sf
