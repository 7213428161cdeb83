/*
 * Drives the battle's camera with simulated fingers and checks where the view ends up, and what
 * taps do to soldiers and their order board. Touches go into the Input service and take effect as
 * frames are stepped, so Swipe and Tap step the game themselves. The arena opens with a sweep of
 * the view, and most tests call FinishSweep first because the player's input counts only after it.
 */
#include "engine/render/camera.h"
#include "battle/camera/camera_shake.h"
#include "battle/camera/screen_mngr.h"
#include "battle/commanders/player_control.h"
#include "battle/controls/order_buttons.h"
#include "battle/controls/train_button.h"
#include "battle/controls/player_unit_order_board_ui.h"
#include "engine/platform/input.h"
#include "support/battle_test.h"

namespace sf {
namespace {

const Vec2 kSky{1500, 200};

class CameraTest : public BattleTest {
 protected:
  CameraTest() { StartArena(); }

  static ScreenMngr& Rig() { return *ScreenMngr::Instance(); }
  static float X() { return Camera::Instance()->WorldPosition().x; }
  static PlayerUnitOrderBoardUI& Board() { return *PlayerUnitOrderBoardUI::Instance(); }

  void FinishSweep() {
    ASSERT_TRUE(RunUntil([] { return !Rig().IsSweeping(); }, 5));
    Battle().ContinueGame();
  }
  /// Moves a finger sideways by so many pixels in each frame.
  void Swipe(Vec2 point, float pixels, int frames) {
    // Press, moves and release each get a frame of their own. With no moves this is a tap, which
    // is how Tap uses it.
    input.Press(0, point);
    Step();
    for (int frame = 0; frame < frames; ++frame) {
      input.Move(0, point += Vec2(pixels, 0));
      Step();
    }
    input.Release(0, point);
    Step();
  }
  void Tap(Vec2 pixel) { Swipe(pixel, 0, 0); }
  void Tap(const UnitBase& unit) {
    // Lets a frame pass before the unit's place is turned into a pixel, since the unit may have
    // been put down just now.
    Step();
    Tap(Camera::Instance()->WorldToScreen() * (unit.WorldPosition() + Vec2(0, 0.6f)));
  }
  void TapOnBoard(std::string_view button) {
    RunFor(0.3f);
    Tap(Board().Find<Widget>(button)->Center());
  }

  Input& input = Service<Input>();
};

TEST_F(CameraTest, TheSweepHandsTheViewToThePlayerUnlessSomethingElseHoldsIt) {
  // After 1.2 seconds the sweep is still under way, so this swipe must leave the view where it is.
  RunFor(1.2f);
  Swipe(kSky, -50, 5);
  EXPECT_FLOAT_EQ(X(), 13.25f);
  // The lock does not keep the sweep from reaching the player's side, but it does make the next
  // swipe fail.
  Rig().Lock();
  FinishSweep();
  Swipe(kSky, -50, 5);
  EXPECT_FLOAT_EQ(X(), -13.25f);

  Rig().Unlock();
  Swipe(kSky, -100.0f / 3, 12);  // four units, at twenty a second
  RunFor(1);
  // Twelve moves of a third of 100 pixels make 400 pixels, or four units; coasting adds about two
  // more, which brings the view near -7.25.
  EXPECT_NEAR(X(), -13.25f + 4 + 2, 0.25f);
}

TEST_F(CameraTest, TheArmyTakesCommandsOnlyOnceTheSweepIsOver) {
  const Vec2 train = Scene().Find<TrainButton>("train_SWORD")->Center();
  const auto swordsmen = [] { return PlayerControl::Instance()->Army().Number(UnitType::SWORD); };
  RunFor(1.2f);
  Tap(train);
  Tap(ArmyOrderButtons::Instance()->ButtonOf(GlobalOrder::ATTACK).Center());
  RunFor(0.3f);
  EXPECT_EQ(swordsmen(), 0);
  EXPECT_EQ(PlayerControl::Instance()->globalOrder, GlobalOrder::DEFEND);

  FinishSweep();
  Tap(train);
  RunFor(0.3f);
  EXPECT_EQ(swordsmen(), 1);
}

TEST_F(CameraTest, TheViewStaysOnTheFieldAtAnyZoomAndTimeScale) {
  FinishSweep();
  // 3000 pixels would carry the view 30 units left, to about -43, but it stops at the edge.
  Swipe(kSky, 300, 10);
  EXPECT_NEAR(X(), -31, 0.01f);
  input.Scroll(-20);
  Step();
  // A wider view reaches further to each side, so its centre has to move inwards to stay on the
  // field.
  EXPECT_NEAR(X(), -25.67f, 0.01f);

  // The drag works while game time stands still: 30 pixels are about 0.47 units at this zoom, from
  // -25.67 to -25.2, and no coasting follows when time runs again.
  Time::SetScale(0);
  Swipe(kSky, -10, 3);
  Time::SetScale(1);
  RunFor(1);
  EXPECT_NEAR(X(), -25.2f, 0.01f);
}

TEST_F(CameraTest, APinchZoomsAndTheFingerThatStaysDoesNotJerkTheView) {
  FinishSweep();
  // The argument is the distance between the two fingers, as the first one rests at kSky.
  const auto spreadTo = [&](float pixels) {
    input.Move(1, kSky - Vec2(pixels, 0));
    Step();
    return Camera::Instance()->halfHeight;
  };
  input.Press(0, kSky);
  input.Press(1, kSky - Vec2(400, 0));
  Step();
  EXPECT_NEAR(spreadTo(350), 6.9f, 1e-3);
  EXPECT_EQ(spreadTo(100), ScreenMngr::CAMERA_MAX_ZOOM);
  EXPECT_EQ(spreadTo(900), ScreenMngr::CAMERA_MIN_ZOOM);
  // The remaining finger is 900 pixels away from the lifted one. A drag that measured from the old
  // place would throw the view aside.
  input.Release(0, kSky);
  RunFor(1);
  EXPECT_FLOAT_EQ(X(), -13.25f);
}

TEST_F(CameraTest, AMoveCallsBackOnceEvenIfReplacedAndShakesLeaveNoOffset) {
  FinishSweep();
  int arrivals = 0;
  Rig().MoveToMyGoal([&] { ++arrivals; });
  for (int shake = 0; shake < 3; ++shake) {
    CameraShake::Instance()->Vibrate(0.35f, 0.05f, false);
    Step(3);
  }
  CameraShake::Instance()->StopVibrate();
  // Replaces the move still under way, whose callback must nevertheless come, and come once.
  Rig().MoveToEnemyGoal();
  RunFor(2);
  EXPECT_EQ(arrivals, 1);
  // Compared exactly, so even a small offset left by the overlapping shakes would show.
  EXPECT_EQ(Camera::Instance()->WorldPosition(), Vec2(12.25f, 0));
}

TEST_F(CameraTest, OnlyTheBattlesOwnMoveHomeNarrowsTheShowpiecesWideView) {
  FinishSweep();
  State().SetMode(PLAY_MODE::SPECIAL_LEVEL);
  Rig().PlusSize();
  RunFor(2);
  ASSERT_TRUE(Rig().IsWidened());
  Rig().HandleButtonMoveToMyGoal();
  RunFor(2);
  EXPECT_TRUE(Rig().IsWidened());
  Rig().MoveToMyGoal();
  RunFor(2);
  EXPECT_FALSE(Rig().IsWidened());
  EXPECT_FLOAT_EQ(X(), -12.25f);
}

TEST_F(CameraTest, ATappedSoldierWaitsWhileItsKindIsGivenAnOrder) {
  FinishSweep();
  const PlayerControl& commander = *PlayerControl::Instance();
  UnitBase& archer = Put(UnitType::ARCHER, kPlayer, -10);
  Tap(archer);
  TapOnBoard("order_attack");
  EXPECT_TRUE(Board().IsActive());
  EXPECT_EQ(archer.state, UnitState::NONE);
  EXPECT_EQ(commander.dictUnitOrder[UnitType::ARCHER], GlobalOrder::ATTACK);
  EXPECT_EQ(commander.dictUnitOrder[UnitType::SWORD], GlobalOrder::DEFEND);

  Tap(kSky);
  EXPECT_FALSE(Board().IsActive());
  EXPECT_NE(archer.state, UnitState::NONE);

  Tap(archer);
  ASSERT_EQ(archer.state, UnitState::NONE);
  // With the board open, the army's button orders the kind on the board, and the tapped archer
  // goes on waiting until the board closes.
  Tap(ArmyOrderButtons::Instance()->ButtonOf(GlobalOrder::RETREAT).Center());
  Step();
  EXPECT_TRUE(Board().IsActive());
  EXPECT_EQ(archer.state, UnitState::NONE);
  EXPECT_EQ(commander.dictUnitOrder[UnitType::ARCHER], GlobalOrder::RETREAT);
  Tap(kSky);
  Step();
  EXPECT_EQ(archer.state, UnitState::RETREAT);
}

TEST_F(CameraTest, TapsLeaveTheDeadAndTheirNextLivesAlone) {
  FinishSweep();
  UnitBase& sacrificed = PutDummy(UnitType::MINER, kPlayer, -10);
  Tap(sacrificed);
  TapOnBoard("order_suicide");
  Tap(sacrificed);
  EXPECT_EQ(sacrificed.state, UnitState::DEAD);
  EXPECT_FALSE(Board().IsActive());

  UnitBase& slain = PutDummy(UnitType::MINER, kPlayer, -8);
  Tap(slain);
  slain.Kill(nullptr);
  // Units come from a pool, so after these seconds a new miner may be the slain one's object
  // again. The board was opened for the slain miner and must not pass its order on to a successor.
  RunFor(3);
  const std::array successors{&PutDummy(UnitType::MINER, kEnemy, 8), &PutDummy(UnitType::MINER, kEnemy, 9)};
  TapOnBoard("order_suicide");
  Tap(kSky);
  for (const UnitBase* miner : successors) EXPECT_EQ(miner->state, UnitState::NONE);
}

}  // namespace
}  // namespace sf
