/*
 * Checks the parts of the tutorial's overlay one by one: typed text, the board, the hub that
 * passes on battle events, the spotlight and the bobbing box, and finally how long the overlay
 * lives. Except for the typing stops, which need no engine, the tests run in an arena where
 * nothing happens by itself, so what they see comes from their own calls. OpenArena also taps the
 * level message away.
 */
#include "battle_ui/hud/mini_map_contro.h"
#include "lesson_test.h"
#include "tutorial/overlay/anim_box_tuto.h"
#include "tutorial/overlay/game_ui_tutorial.h"
#include "tutorial/overlay/pointing_hand.h"
#include "tutorial/overlay/spotlight.h"
#include "tutorial/overlay/typed_text.h"

namespace sf {
namespace {

TEST(TypingStops, AreWholeCharactersAndWholeTags) {
  // Stops are byte offsets just past each piece. In the third case T ends at 1, the three-byte
  // letter at 4 and n at 5. A tag is a single stop: the opening colour tag ends at 15, the two
  // letters at 16 and 17, the closing tag at 25.
  const std::pair<std::string, std::vector<size_t>> cases[] = {
      {"", {}},
      {"ab", {1, 2}},
      // Three bytes of one letter, and a letter with a combining accent.
      {"Tấn", {1, 4, 5}},
      {"e\u0301!", {3, 4}},
      {"<color=#ff0000>Hi</color>", {15, 16, 17, 25}},
      {"a<sprite index=0>", {1, 17}},
      // Angle brackets that make no tag are characters.
      {"<3 >", {1, 2, 3, 4}},
      {"<nonsense>", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const auto& [text, stops] : cases) EXPECT_EQ(TypingStops(text), stops) << text;
}

class OverlayTest : public LessonTest {};

TEST_F(OverlayTest, TextIsTypedInRealTimeAndCanBeShownAtOnce) {
  StartArena();
  auto* typed = Overlay().Append(ui::TypedBody());
  int finished = 0;
  typed->onFinished.Connect(typed, [&] { ++finished; });
  // Typing must go on although game time stands still.
  Time::SetScale(0);
  // At 0.1 seconds a character, the first shows at once and the next two at 0.1 and 0.2, so after
  // 0.25 seconds three are there, the last of them the space.
  typed->Type("Cố thủ!", 0.1f);
  RunFor(0.25f);
  EXPECT_EQ(typed->Text(), "Cố ");
  EXPECT_FALSE(typed->IsShowingAll());
  typed->ShowAll();
  EXPECT_EQ(typed->Text(), "Cố thủ!");
  // Further frames must neither change the text nor announce the end a second time.
  RunFor(1);
  EXPECT_EQ(typed->Text(), "Cố thủ!");
  EXPECT_EQ(finished, 1);

  // An empty text has nothing to wait for, so it finishes within the call.
  typed->Type("");
  EXPECT_TRUE(typed->IsShowingAll());
  EXPECT_EQ(finished, 2);
}

TEST_F(OverlayTest, TheBoardKeepsANewShowingAndThrobsOnlyWhenShown) {
  StartArena();
  // A board that is not shown ignores a mention.
  Board().Mention();
  EXPECT_FALSE(Board().IsMentioning());
  Board().Show();
  RunFor(1);
  Board().Hide();
  RunFor(0.2f);
  // The hide begun 0.2 seconds earlier may still be running. Its end must not switch off the board
  // that has been shown again.
  Board().Show();
  RunFor(1);
  EXPECT_TRUE(Board().IsActive());
  EXPECT_EQ(Board().scale, Vec2(1));

  Board().Mention();
  EXPECT_TRUE(Board().IsMentioning());
  // A second mention during the first must not leave the board at another size when the throbbing
  // ends.
  Board().Mention();
  RunFor(1);
  EXPECT_FALSE(Board().IsMentioning());
  EXPECT_EQ(Board().scale, Vec2(1));
}

TEST_F(OverlayTest, TheBoardStaysUnderTheMiniMapWhenTheBannerPushesItDown) {
  OpenArena();
  Board().Show();
  for (const bool isShownBanner : {false, true}) {
    GlobalSetting::Instance()->isShownBanner = isShownBanner;
    RunFor(1);
    // Y grows downwards, so the board's top edge may touch the map's bottom edge but not lie above
    // it.
    EXPECT_GE(Board().Bounds().min.y, Hud().minimap->Bounds().max.y) << isShownBanner;
  }
}

TEST_F(OverlayTest, HooksPassOnWhatTheBattleAnnouncesEvenToListenersThatLeaveMeanwhile) {
  OpenArena();
  GameUITutorial& hub = *GameUITutorial::Instance();
  std::vector<std::string> heard;
  Node* leaving = Scene().Add();
  Node* staying = Scene().Add();
  hub.EvtCallAttack.Connect(leaving, [&] {
    heard.push_back("leaving");
    // Disconnects in the middle of its own call, while the event still has to reach the next
    // listener.
    hub.EvtCallAttack.Disconnect(leaving);
  });
  hub.EvtCallAttack.Connect(staying, [&] { heard.push_back("staying"); });
  hub.EvtTrainUnit.Connect(staying, [&](UnitType type) { heard.push_back(std::string(NameOf(type))); });
  // The first attack reaches both listeners and the second only the one that stayed. The defence
  // is not listened for, and the last attack comes after that listener's node is destroyed, which
  // makes three entries.
  Tap("order_attack");
  Tap("order_attack");
  Tap("order_defend");
  staying->Destroy();
  Tap("order_attack");
  EXPECT_EQ(heard, (std::vector<std::string>{"leaving", "staying", "staying"}));
}

TEST_F(OverlayTest, TheSpotlightLetsOnlyItsControlBeTapped) {
  OpenArena();
  GameUITutorial& hub = *GameUITutorial::Instance();
  hub.ShowButtonMiner();
  RunFor(0.1f);
  EXPECT_TRUE(Reachable("train_MINER"));
  EXPECT_FALSE(Reachable("train_SWORD") || Reachable("order_attack"));
  EXPECT_TRUE(hub.Mask().Hand().IsActive());
  EXPECT_TRUE(Reachable("train_MINER")->Bounds().Contains(hub.Mask().Hand().Fingertip() + Vec2(0, 1)));
  // Moves the spotlight straight from one control to another, so the miner button must be covered
  // again without SetMaskOff.
  hub.ShowButtonAttack();
  RunFor(0.1f);
  EXPECT_TRUE(Reachable("order_attack"));
  EXPECT_FALSE(Reachable("train_MINER"));
  hub.SetMaskOff();
  RunFor(0.1f);
  EXPECT_TRUE(Reachable("train_MINER") && Reachable("train_SWORD"));
}

TEST_F(OverlayTest, ABobbingBoxRestsWhenToldAndEndsWithItsScene) {
  OpenArena();
  auto* box = Overlay().Append(ui::Make<AnimBoxTuto>());
  box->originY = 45;
  box->position.y = 45;
  box->AnimNotice();
  // The highest point is the smallest y. It is tracked frame by frame, because a single reading
  // could miss the peak, ten units above the resting place at 45.
  float highest = 45;
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    highest = std::min(highest, box->position.y);
  }
  EXPECT_NEAR(highest, 35, 0.5f);
  EXPECT_TRUE(box->IsAnimNotice());
  box->AnimIdle();
  RunFor(1.2f);
  EXPECT_FLOAT_EQ(box->position.y, 45);
  box->AnimNotice();
  // Replaces the scene while the box is still moving. `box` must not be used from here on; the
  // test only needs the following frames to run.
  StartArena();
  RunFor(2);
}

TEST_F(OverlayTest, EveryBattleSceneHasItsOwnLessonsAndNoOtherSceneHasAny) {
  engine.AddScene(Const::SCENE_HOME, [](Node&) {});
  StartArena();
  const Handle<NewTutorialManager> first = NewTutorialManager::Instance();
  ASSERT_TRUE(first && GameUITutorial::Instance());
  LoadScene(Const::SCENE_HOME);
  Step(2);
  EXPECT_FALSE(NewTutorialManager::Instance() || GameUITutorial::Instance());
  StartArena();
  EXPECT_TRUE(NewTutorialManager::Instance());
  // The manager is added to the persistent root, so it outlives the scenes, while the overlay is
  // made anew for each battle.
  EXPECT_TRUE(TutorialManager::Instance());
}

}  // namespace
}  // namespace sf
