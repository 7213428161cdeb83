/*
 * Plays the retreat lesson in a running battle: battle events announce the attacks, simulated time
 * passes, and taps or direct orders answer them. The tests then read back the lesson's step, the
 * board, the pointing hand and which orders are open. Each test begins with StartLesson, and
 * EnemyAttacks then brings the lesson to its retreat step. What has been learnt is kept in the
 * preferences and outlives a battle, so the last test deletes it before trying another battle.
 */
#include "lesson_test.h"
#include "tutorial/lessons/new_tutorial_retreat.h"
#include "tutorial/overlay/pointing_hand.h"

namespace sf {
namespace {

using enum GlobalOrder;

class RetreatLessonTest : public LessonTest {
 protected:
  static NewTutorialRetreat& Lesson() { return *NewTutorialRetreat::Instance(); }
  static int Step() { return Lesson().CurrentStep(); }

  /// The second battle, just after the first was won.
  void StartLesson() {
    Prefs().SetInt("TUTORIAL_GAMEPLAY", 1);
    StartStory(1);
    Tap("ok");
  }
  void EnemyAttacks() {
    BattleEvents().EvtShowOrderRetreat();
    // Callers read the step right after this, so the wait has to outlast the delay between the
    // event and the lesson's answer.
    RunFor(1.7f);
  }
};

TEST_F(RetreatLessonTest, TeachesRetreatThenDefenceWithItsGoldOnce) {
  StartLesson();
  RunFor(0.5f);
  ASSERT_EQ(Step(), NewTutorialRetreat::kPrepare);
  EXPECT_TRUE(Board().IsShown());
  // With the half second above this makes three seconds, by which time the warning has gone
  // without a tap.
  RunFor(2.5f);
  EXPECT_FALSE(Board().IsActive());

  EnemyAttacks();
  ASSERT_EQ(Step(), NewTutorialRetreat::kRetreat);
  EXPECT_TRUE(IsOrderOpen(RETREAT));
  EXPECT_FALSE(IsOrderOpen(DEFEND) || IsOrderOpen(ATTACK));
  EXPECT_TRUE(Overlay().HandRight().IsActive());
  Tap("order_retreat");
  for (const GlobalOrder order : {RETREAT, DEFEND, ATTACK}) EXPECT_TRUE(IsOrderOpen(order));
  EXPECT_FALSE(Overlay().HandRight().IsActive() || Board().IsShown());

  BattleEvents().EvtShowOrderDefense();
  RunFor(1.7f);
  ASSERT_EQ(Step(), NewTutorialRetreat::kDefend);
  EXPECT_TRUE(Overlay().HandRight().IsActive());
  const float gold = PlayerControl::Instance()->Gold();
  Tap("order_defend");
  // The second tap must not pay again: gold was read before both taps, and a single kGoldAdded is
  // expected.
  Tap("order_defend");
  // Besides what the miners bring meanwhile.
  EXPECT_NEAR(PlayerControl::Instance()->Gold(), gold + NewTutorialRetreat::kGoldAdded, 50);
  EXPECT_FALSE(Overlay().HandRight().IsActive() || Board().IsShown());

  // Each new attack asks for the retreat again.
  EnemyAttacks();
  EXPECT_EQ(Step(), NewTutorialRetreat::kRetreat);
  EXPECT_FALSE(IsOrderOpen(DEFEND));
  Tap("order_retreat");
  EXPECT_TRUE(IsOrderOpen(DEFEND));
}

TEST_F(RetreatLessonTest, AStepKeepsItsBoardThoughAnEarlierStepMeantToHideIt) {
  StartLesson();
  RunFor(0.5f);
  ASSERT_EQ(Step(), NewTutorialRetreat::kPrepare);
  // The attack comes before the warning has gone.
  EnemyAttacks();
  ASSERT_EQ(Step(), NewTutorialRetreat::kRetreat);
  // By now 0.5 + 1.7 + 3 = 5.2 seconds have passed, well beyond the three after which the warning
  // hides, so a hide left over from the first step would already have taken this board away.
  RunFor(3);
  EXPECT_TRUE(Board().IsShown());
  EXPECT_EQ(Board().Content(), GameLanguage::Get("tut_retreat_2"));
  EXPECT_FALSE(IsOrderOpen(DEFEND));
  EXPECT_TRUE(IsOrderOpen(RETREAT));
}

TEST_F(RetreatLessonTest, AnOrderOutsideItsStepOnlyHidesTheHand) {
  StartLesson();
  EnemyAttacks();
  EXPECT_FALSE(Reachable("order_defend"));
  // The button is out of reach, so the order is given directly instead of by a tap.
  Order(kPlayer, DEFEND);
  EXPECT_FALSE(Overlay().HandRight().IsActive());
  EXPECT_TRUE(Board().IsShown());
  EXPECT_EQ(Step(), NewTutorialRetreat::kRetreat);
}

TEST_F(RetreatLessonTest, ComesOnlyInTheStoryBeforeTheLevelIsWon) {
  StartLesson();
  Battle().Win();
  // The mark is stored at the moment of victory, while the level rises later and has to be waited
  // for.
  EXPECT_EQ(Prefs().GetInt("TUTORIAL_RETREAT"), 1);
  EXPECT_EQ(Profile().Level(), 1);
  ASSERT_TRUE(RunUntil([] { return Profile().Level() == 2; }, 10));

  // Once learnt, an attack on a replay shows nothing; nor does the same level id outside the story.
  StartStory(1);
  Tap("ok");
  EnemyAttacks();
  EXPECT_EQ(Step(), NewTutorialRetreat::kNotStarted);
  Prefs().DeleteKey("TUTORIAL_RETREAT");
  Profile().SetHighestLevel(1);
  StartStory(1);
  State().SetStatus(PLAYER_STATUS::PLAYING_ENDLESS);
  EnemyAttacks();
  BattleEvents().EvtShowOrderDefense();
  RunFor(1.5f);
  EXPECT_EQ(Step(), NewTutorialRetreat::kNotStarted);
  EXPECT_TRUE(IsOrderOpen(ATTACK));
}

}  // namespace
}  // namespace sf
