/*
 * Plays a battle in a real window with the mouse of the display, moved by xdotool, and checks what
 * a player would have seen. PlayABattle builds a list of steps that Player polls frame by frame; a
 * step that answers false is asked again in the next frame. The steps start mouse commands in the
 * background, so the game loop keeps running to receive them, and write their readings into one
 * shared Seen. The test judges those readings after the window has closed, so a failed expectation
 * does not cut the play short.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "battle/camera/screen_mngr.h"
#include "battle/commanders/player_control.h"
#include "battle/controls/player_unit_order_board_ui.h"
#include "battle/director/game_manager.h"
#include "battle/field/field.h"
#include "battle/unit/unit_base.h"
#include "battle_ui/notices/level_message.h"
#include "engine/platform/input.h"
#include "engine/ui/inspect.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "foundation/game_data.h"
#include "foundation/storage/keys.h"
#include "support/window_sandbox.h"

namespace sf {
namespace {

// Serves both as the window's title and as the name xdotool searches for. Hand puts it into a
// shell command without quotes, so it has to stay one plain word.
constexpr const char* kTitle = "Battlewindow";
const Vec2 kWindow{1280, 720};
const Vec2 kSky{900, 150};
constexpr float kDragPixels = 300;
constexpr int kDragMoves = 10;
// Real seconds for the whole run, not for one step. A step that never comes true ends here, with
// its number in the failure message, instead of hanging the test.
constexpr float kLongestRun = 90;

/// Moves the real mouse of the display in the background, as a hand would, while the game runs on.
void Hand(const std::string& actions) {
  // Bounded, so that a hand still searching for a window that has closed cannot outlive the test.
  const std::string command =
      fmt::format("timeout 20 xdotool search --sync --name {} windowfocus --sync {} &", kTitle, actions);
  // The trailing ampersand makes the shell return at once, so zero means that the command was
  // started, not that the mouse has moved. Later steps therefore wait for an effect or for some
  // time to pass.
  ASSERT_EQ(std::system(command.c_str()), 0);
}

// xdotool replaces %1 with the first window its search found, so the pixel counts from the
// window's corner, wherever the window stands on the display.
std::string MoveTo(Vec2 pixel) { return fmt::format("mousemove --window %1 {} {}", pixel.x, pixel.y); }
std::string Click(Vec2 pixel) { return MoveTo(pixel) + " click 1"; }

float CameraX() { return Camera::Instance()->WorldPosition().x; }
float Zoom() { return Camera::Instance()->halfHeight; }

/// What a player saw of the battle, written down in the frames in which it happened.
struct Seen {
  bool sweepBegan = false;
  float sweepFarthestX = 0;
  float sweepEndX = 0;
  float beforeDrag = 0;
  float atRelease = 0;
  float afterCoasting = 0;
  float stillLater = 0;
  float zoomBefore = 0;
  float zoomWidened = 0;
  float zoomNarrowed = 0;
  Handle<UnitBase> swordsman;
  bool boardOpened = false;
  // Starts with a state other than the NONE expected at the end, so a reading that was never taken
  // cannot pass.
  UnitState tappedState = UnitState::DEAD;
  GlobalOrder swordsmenOrder = GlobalOrder::DEFEND;
  GlobalOrder archersOrder = GlobalOrder::DEFEND;
  bool finished = false;
  size_t steps = 0;
};

/// Plays the steps one after another, each in the frames of its own, and quits after the last.
class Player : public Node {
 public:
  using Step = std::function<bool()>;
  // Keeps references to the engine and to taken, so both must outlive this node. The count belongs
  // to the caller, who reads it after the run.
  Player(Engine& engine, std::vector<Step> steps, size_t& taken)
      : engine_(engine), steps_(std::move(steps)), taken_(taken) {}
  /// Real seconds since the step under way began.
  double SecondsInStep() const { return Time::RealNow() - since_; }

 private:
  // At most one step is completed in a frame, and the clock for SecondsInStep starts afresh with
  // the next one. The quit is checked after the step, so the last step ends the run in its own
  // frame.
  void Update() override {
    if (next_ < steps_.size() && steps_[next_]()) {
      taken_ = ++next_;
      since_ = Time::RealNow();
    }
    if (next_ == steps_.size() || Time::RealNow() - start_ > kLongestRun) engine_.RequestQuit();
  }

  Engine& engine_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  size_t& taken_;
  double start_ = Time::RealNow();
  double since_ = Time::RealNow();
};

// Edits the loaded level in place and sets progress, status and mode before LoadScene, so that the
// battle starts with them.
void EnterBattle() {
  constexpr int kLevelIndex = 5;
  Level& level = *DataManager::Instance()->Level(kLevelIndex);
  level.ai_type = AIType::DEBUG_LAZY;
  level.hp_call_reinforcement = 0;
  PlayerData::Instance()->SetHighestLevel(kLevelIndex);
  PlayerData::Instance()->SetLevel(kLevelIndex);
  AppConfig::Instance()->SetSpamAds(false);
  GlobalSetting::Instance()->SetStatus(PLAYER_STATUS::PLAYING_STORY);
  GlobalSetting::Instance()->SetMode(PLAY_MODE::PVE);
  LoadScene(Const::SCENE_GAME);
}

// The steps are built before the Player exists, so they refer to the caller's pointer, which is
// still null here and is filled in once the node has been added. That pointer and seen must
// outlive the steps.
std::vector<Player::Step> PlayABattle(Seen& seen, Player*& player) {
  const auto waited = [&player](double seconds) { return player->SecondsInStep() > seconds; };
  const auto inBattle = [] { return SceneName() == Const::SCENE_GAME && GameManager::Instance(); };
  return {
      [=, &seen] {
        if (SceneName() == Const::SCENE_LOADING || !waited(1)) return false;
        // The pixel positions used by later steps assume this window size.
        Hand(fmt::format("windowsize --sync %1 {} {}", kWindow.x, kWindow.y));
        EnterBattle();
        return true;
      },
      // The view sweeps over the field from the enemy's statue to the player's.
      [=, &seen] {
        if (!inBattle() || !ScreenMngr::Instance()->IsSweeping()) return false;
        seen.sweepBegan = true;
        return true;
      },
      [=, &seen] {
        // Sampled before the check for the end, so that the last frame of the sweep counts too.
        seen.sweepFarthestX = std::max(seen.sweepFarthestX, CameraX());
        if (ScreenMngr::Instance()->IsSweeping()) return false;
        seen.sweepEndX = CameraX();
        return true;
      },
      // The level's message waits for the player.
      [=] {
        if (!waited(1)) return false;
        auto* message = Scene().Find<LevelMessage>();
        if (message && message->IsActive()) Hand(Click(*ui::TapPoint(*message->Find<Widget>("ok"))));
        return true;
      },
      [=] {
        const auto* message = Scene().Find<LevelMessage>();
        return Battle().isPlaying && !(message && message->IsActive()) && waited(0.5);
      },
      // A fling over the sky: the view follows the mouse, and coasts on after the button is let go.
      [=, &seen] {
        // The mouse goes left from x = 900 to 600 in ten moves: the first ends at 870, the last at
        // 600. Dragging left carries the view right, so CameraX should grow.
        seen.beforeDrag = CameraX();
        std::string drag = MoveTo(kSky) + " mousedown 1";
        for (int move = 1; move <= kDragMoves; ++move) {
          drag += " sleep 0.016 " + MoveTo(kSky - Vec2(kDragPixels * move / kDragMoves, 0));
        }
        Hand(drag + " mouseup 1");
        return true;
      },
      [] { return !Service<Input>().Touches().empty(); },
      [=, &seen] {
        // The step before this one waited for the touch to appear. Without it, an empty list could
        // mean that the button had not been pressed yet.
        if (!Service<Input>().Touches().empty()) return false;
        seen.atRelease = CameraX();
        return true;
      },
      [=, &seen] {
        if (!waited(1.5)) return false;
        seen.afterCoasting = CameraX();
        return true;
      },
      [=, &seen] {
        if (!waited(0.5)) return false;
        seen.stillLater = CameraX();
        seen.zoomBefore = Zoom();
        // X11 reports the wheel as buttons: 5 is a notch down and 4 a notch up.
        Hand(MoveTo(kSky) + " click 5 click 5");
        return true;
      },
      [=, &seen] {
        if (!waited(1)) return false;
        seen.zoomWidened = Zoom();
        Hand(MoveTo(kSky) + " click 4");
        return true;
      },
      // A tap on a soldier opens the order board, which gives his kind an order.
      [=, &seen] {
        if (!waited(1)) return false;
        seen.zoomNarrowed = Zoom();
        UnitBase& swordsman = *Battle().Place(UnitType::SWORD, {.isEnemy = false, .isBooster = true, .level = 1});
        // Stands at the camera's own x, so that the tap falls within the window.
        swordsman.SetPosition(CameraX(), 0, Field::kMiddleZ);
        swordsman.state = UnitState::NONE;
        seen.swordsman = &swordsman;
        return true;
      },
      [=, &seen] {
        if (!waited(0.3)) return false;
        Hand(Click(Camera::Instance()->WorldToScreen() * (seen.swordsman->WorldPosition() + Vec2(0, 0.6f))));
        return true;
      },
      [=, &seen] {
        if (!PlayerUnitOrderBoardUI::Instance()->IsActive()) return false;
        seen.boardOpened = true;
        seen.tappedState = seen.swordsman->state;
        return true;
      },
      [=, &seen] {
        if (!waited(0.5)) return false;
        Hand(Click(*ui::TapPoint(*PlayerUnitOrderBoardUI::Instance()->Find<Widget>("order_attack"))));
        return true;
      },
      [=, &seen] {
        // Goes on as soon as the order has arrived, or after three seconds without it, so that a
        // missing order fails its own expectation rather than the time limit.
        if (PlayerControl::Instance()->dictUnitOrder[UnitType::SWORD] != GlobalOrder::ATTACK && !waited(3)) return false;
        seen.swordsmenOrder = PlayerControl::Instance()->dictUnitOrder[UnitType::SWORD];
        seen.archersOrder = PlayerControl::Instance()->dictUnitOrder[UnitType::ARCHER];
        seen.finished = true;
        return true;
      },
  };
}

TEST(BattleWindow, DragFlingZoomTapAndTheOrderBoardWorkWithARealMouse) {
  const WindowSandbox sandbox;

  Seen seen;
  Player* player = nullptr;
  const int exitCode = RunInWindow(kTitle, [&](Engine& engine) {
    StartGame(engine);
    player = Persistent().Add<Player>(engine, PlayABattle(seen, player), seen.steps);
  });
  ASSERT_EQ(exitCode, 0);
  ASSERT_TRUE(seen.finished) << "the battle was not played through in time: it came to step " << seen.steps;

  EXPECT_TRUE(seen.sweepBegan);
  EXPECT_GT(seen.sweepFarthestX, 10) << "the sweep shows the enemy's statue";
  EXPECT_LT(seen.sweepEndX, -10) << "and ends at the player's";

  const float dragged = seen.atRelease - seen.beforeDrag;
  EXPECT_GT(dragged, 2) << "the view follows the mouse";
  // How far depends on how evenly a busy machine delivers the last moves before the release.
  EXPECT_GT(seen.afterCoasting - seen.atRelease, 0.1f) << "and coasts on after it is let go";
  EXPECT_FLOAT_EQ(seen.stillLater, seen.afterCoasting) << "until it stops";

  // Two notches add 1 each to the half height, up to the limit; the single notch back is then
  // taken from the limited value.
  EXPECT_FLOAT_EQ(seen.zoomWidened, std::min(seen.zoomBefore + 2, ScreenMngr::CAMERA_MAX_ZOOM));
  EXPECT_FLOAT_EQ(seen.zoomNarrowed, seen.zoomWidened - 1);

  EXPECT_TRUE(seen.boardOpened);
  EXPECT_EQ(seen.tappedState, UnitState::NONE) << "the tapped soldier waits for his order";
  EXPECT_EQ(seen.swordsmenOrder, GlobalOrder::ATTACK);
  EXPECT_EQ(seen.archersOrder, GlobalOrder::DEFEND);
}

}  // namespace
}  // namespace sf
