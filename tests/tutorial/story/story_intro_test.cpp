#include "tutorial/story/story_intro.h"
#include "battle/camera/screen_mngr.h"
#include "battle_ui/hud/bottom_bar.h"
#include "engine/core/format.h"
#include "foundation/language/game_language.h"
#include "online/analytics/global_event_manager.h"
#include "support/hud_test.h"
#include "tutorial/overlay/typed_text.h"

namespace sf {
namespace {

/// A battle with its HUD and the story's overlay, as the game has it.
class StoryIntroTest : public HudTest {
 protected:
  StoryIntroTest() {
    engine.AddScene(Const::SCENE_GAME, [](Node& root) {
      BuildBattleScene(root);
      AddBattleHud(root);
      root.Add<StoryIntro>();
    });
    GlobalEventManager::Instance()->EvtSendEvent.Connect(
        &Persistent(), [this](const std::string& name, const EventParameters&) { sent.push_back(name); });
  }

  static StoryIntro& Story() { return *StoryIntro::Instance(); }
  static std::string PageText() { return Scene().Find<TypedText>("story_text")->Text(); }
  static int PlayerUnits(UnitType type) {
    return static_cast<int>(std::ranges::count(Side(kPlayer).units, type, &UnitBase::type));
  }
  bool Sent(std::string_view name) const { return std::ranges::find(sent, name) != sent.end(); }

  /// The third campaign level, up to the moment that the booster lesson has stopped the battle.
  void StopInBoosterLevel() {
    StartStory(2);
    Tap("ok");
    PlayerControl::Instance()->SetGlobalOrderAttack(false);
    ASSERT_TRUE(RunUntil([] { return Reachable("lesson_boosters"); }, 5));
  }

  std::vector<std::string> sent;
};

TEST_F(StoryIntroTest, APageTypesWholeCharactersInRealTimeAndASkipShowsTheRest) {
  GameLanguage::Instance()->SetLanguage("VI");
  OpenArena();
  Story().ShowSubStory(2);
  const std::u32string full = DecodeUtf8(GameLanguage::Get("tutorial_story_2"));
  EXPECT_TRUE(Time::Scale() == 0 && !Battle().isPlaying);

  RunFor(0.5f);
  const std::u32string typed = DecodeUtf8(PageText());
  EXPECT_GT(typed.size(), 10u);
  EXPECT_LT(typed.size(), full.size());
  EXPECT_EQ(full.substr(0, typed.size()), typed);
  EXPECT_TRUE(Reachable("story_skip"));
  EXPECT_FALSE(Reachable("story_continue"));

  Tap("story_skip");
  EXPECT_EQ(DecodeUtf8(PageText()), full);
  RunFor(1);
  EXPECT_EQ(DecodeUtf8(PageText()), full);
  EXPECT_FALSE(Reachable("story_skip"));

  Tap("story_continue");
  EXPECT_TRUE(IsRunningAt(1));
  EXPECT_FALSE(Story().IsStoryShown());
}

TEST_F(StoryIntroTest, TheFirstPageWaitsForTheCurtainAndLeavesTheBoxesOfTheFirstControls) {
  OpenArena();
  BattleEvents().EvtShowStory(1);
  EXPECT_TRUE(Story().IsStoryShown());
  RunFor(1);
  EXPECT_TRUE(Time::Scale() == 0 && !Battle().isPlaying);
  // Typing goes on in the pause, and ends with the way on.
  ASSERT_TRUE(RunUntil([] { return Reachable("story_continue"); }, 15));
  EXPECT_EQ(PageText(), GameLanguage::Get("tutorial_story_1"));
  EXPECT_FALSE(Reachable("pause") || Reachable("train_MINER"));

  Tap("story_continue");
  RunFor(1);
  EXPECT_TRUE(IsRunningAt(1));
  for (const char* box : {"box_MINER", "box_SWORD", "box_attack"}) EXPECT_TRUE(Scene().Find<Widget>(box)->IsActive());
  EXPECT_FALSE(Scene().Find<Widget>("box_GIANT")->IsActive());
  Battle().Win();
  EXPECT_FALSE(Scene().Find<Widget>("box_MINER")->IsActive());
}

TEST_F(StoryIntroTest, TheOpeningBattleIsLostToTheSecondPageWhichLeadsToTheFirstLevel) {
  Prefs().DeleteKey(Sync::FIRSTTIMEOPPEN);
  State().SetMode(PLAY_MODE::SPECIAL_LEVEL);
  State().SetStatus(PLAYER_STATUS::PLAYING_STORY);
  LoadBattle();
  ASSERT_TRUE(RunUntil([] { return Story().IsStoryShown(); }, 3));
  EXPECT_EQ(Story().Id(), 1);
  Tap("story_skip");
  Tap("story_continue");
  EXPECT_FALSE(Story().IsStoryShown());

  Battle().Lose();
  ASSERT_TRUE(RunUntil([] { return Story().IsStoryShown() && Story().Id() == 2; }, 10));
  EXPECT_TRUE(State().CheckStatus(PLAYER_STATUS::PLAYING_STORY) && State().CheckMode(PLAY_MODE::PVE));
  Tap("story_skip");
  // A lost battle has no popup of its own: the page's way on is the way into the campaign.
  const Handle<GameManager> showpiece = &Battle();
  Tap("story_continue");
  ASSERT_TRUE(RunUntil([&] { return !showpiece && GameManager::Instance(); }, 3));
  Step();
  EXPECT_EQ(Battle().level.id, 1);
}

TEST_F(StoryIntroTest, TheHowToPlayPanelComesFromThePauseMenuAndHoldsTheBattle) {
  Profile().SetHighestLevel(10);
  OpenArena();
  Tap("pause");
  Tap("pause_help");
  EXPECT_TRUE(Reachable("understood"));
  RunFor(2);
  EXPECT_TRUE(Time::Scale() == 0 && !Battle().isPlaying);
  Tap("understood");
  EXPECT_TRUE(IsRunningAt(1));
  EXPECT_FALSE(Reachable("understood"));
}

TEST_F(StoryIntroTest, TheBoosterLessonTakesThePlayerFromTheSwitchToAFreeSummonAndTheAttack) {
  Profile().SetGem(0);
  const int owned = DataManager::Instance()->Powerup(PowerupName::SummonTheElite)->Amount();
  StopInBoosterLevel();
  // The battle stands still, but time runs on; nothing of the HUD can be reached behind the overlay.
  EXPECT_FALSE(Battle().isPlaying);
  EXPECT_EQ(Time::Scale(), 1);
  for (const char* control : {"pause", "train_MINER", "order_attack", "switch"}) EXPECT_FALSE(Reachable(control));

  Tap("lesson_boosters");
  EXPECT_TRUE(Sent("tutorial_booster_switch"));
  // A second request, from the enemy's attack, neither starts it again nor brings the switch back.
  BattleEvents().EvtShowTutorialBooster();
  RunFor(2);
  EXPECT_FALSE(Reachable("lesson_boosters"));
  const int swordsmen = PlayerUnits(UnitType::SWORD);
  Tap("lesson_elite");
  RunFor(3);
  EXPECT_TRUE(Sent("tutorial_booster_use"));
  EXPECT_GT(PlayerUnits(UnitType::SWORD), swordsmen);
  EXPECT_EQ(DataManager::Instance()->Powerup(PowerupName::SummonTheElite)->Amount(), owned);
  EXPECT_TRUE(Hud().botPanel->unitLayout->IsActive());

  Tap("lesson_attack");
  EXPECT_TRUE(Sent("tutorial_booster_attack"));
  EXPECT_EQ(Prefs().GetInt("TUTORIAL_BOOSTER"), 1);
  EXPECT_TRUE(Battle().isPlaying);
  EXPECT_EQ(PlayerControl::Instance()->globalOrder, GlobalOrder::ATTACK);
  EXPECT_TRUE(Reachable("pause"));

  // Passed for good.
  PlayerControl::Instance()->SetGlobalOrderDefend(false);
  PlayerControl::Instance()->SetGlobalOrderAttack(false);
  BattleEvents().EvtShowTutorialBooster();
  RunFor(3);
  EXPECT_FALSE(Story().IsBoosterLessonShown());
}

TEST_F(StoryIntroTest, TheBoosterLessonNeverHoldsADecidedBattle) {
  // The request that the attack order sends a second later finds the battle won.
  StartStory(2);
  Tap("ok");
  PlayerControl::Instance()->SetGlobalOrderAttack(false);
  Battle().Win();
  RunFor(2);
  BattleEvents().EvtShowTutorialBooster();
  RunFor(2);
  EXPECT_FALSE(Story().IsBoosterLessonShown());

  // A battle lost in the middle of the lesson lets go of it, and stores nothing.
  StopInBoosterLevel();
  Battle().Lose();
  RunFor(0.5f);
  EXPECT_FALSE(Story().IsBoosterLessonShown());
  EXPECT_FALSE(Reachable("lesson_boosters"));
  EXPECT_FALSE(Prefs().HasKey("TUTORIAL_BOOSTER"));
  EXPECT_FALSE(Battle().isPlaying);
}

TEST_F(StoryIntroTest, APauseOnTheWayToTheStatueNeitherHidesTheLessonNorLetsTheBattleRunUnderIt) {
  StartStory(2);
  Tap("ok");
  BattleEvents().EvtShowTutorialBooster();
  // A message pauses the battle before the camera has reached the statue.
  Battle().PauseGame();
  ASSERT_TRUE(RunUntil([] { return Reachable("lesson_boosters"); }, 2));
  // Its answer sets the battle going, but the lesson holds it.
  Battle().ContinueGame();
  Step();
  EXPECT_FALSE(Battle().isPlaying);
  Tap("lesson_boosters");
  Tap("lesson_elite");
  Tap("lesson_attack");
  EXPECT_TRUE(Battle().isPlaying);
}

TEST_F(StoryIntroTest, OnlyTheStoryBattleOfTheThirdLevelTeachesBoosters) {
  // The endless level that shares the id.
  Level endless = *Tables().Level(2);
  DailyChallengesDataManager::Instance()->ChallengeLevel = endless;
  StartBattle(PLAYER_STATUS::PLAYING_ENDLESS);
  RunUntil([] { return Reachable("ok"); }, 5);
  if (Reachable("ok")) Tap("ok");
  PlayerControl::Instance()->SetGlobalOrderAttack(false);
  BattleEvents().EvtShowTutorialBooster();
  RunFor(3);
  EXPECT_FALSE(Story().IsBoosterLessonShown());
}

TEST_F(StoryIntroTest, TheSupportGiantsComeThroughThePortalOnceForEachLevel) {
  OpenArena();
  Story().ShowSupportBoosterGiant(7);
  ASSERT_TRUE(RunUntil([] { return Reachable("lesson_boosters"); }, 3));
  // Stored as soon as it shows: leaving now never brings it back.
  EXPECT_EQ(Prefs().GetInt("Support_Booster_level_7"), 1);
  Tap("lesson_boosters");
  Tap("lesson_giants");
  EXPECT_TRUE(Battle().isPlaying);
  // They come on the real clock, also in a pause.
  Battle().PauseGame();
  RunFor(3.5f);
  EXPECT_EQ(PlayerUnits(UnitType::GIANT), 3);
  EXPECT_FALSE(Prefs().HasKey("TUTORIAL_BOOSTER"));

  Battle().ContinueGame();
  Story().ShowSupportBoosterGiant(7);
  RunFor(2);
  EXPECT_FALSE(Story().IsBoosterLessonShown());
}

TEST_F(StoryIntroTest, TheCallForTroopsCountsItsTapsUpToTheTarget) {
  AppConfig::Instance()->minSwordsmenNumberInL1 = 4;
  OpenArena();
  Story().ShowTutorialGameplay();
  EXPECT_FALSE(Battle().isPlaying);
  EXPECT_FALSE(Reachable("call_done"));
  // Without the gold for all of them, the taps still count.
  PlayerControl::Instance()->AddGold(Commander::CostOf(UnitType::SWORD) * 2 - PlayerControl::Instance()->Gold());
  for (int i = 0; i < 4; ++i) Tap("call_train");
  EXPECT_EQ(Story().TrainCount(), 4);
  EXPECT_EQ(PlayerControl::Instance()->Record().built[UnitType::SWORD], 2);
  EXPECT_EQ(Prefs().GetInt("TUTORIAL_GAMEPLAY"), 1);
  Tap("call_done");
  EXPECT_TRUE(Battle().isPlaying);

  // Once stored, it is not called again.
  Story().ShowTutorialGameplay();
  EXPECT_FALSE(Reachable("call_train"));
}

}  // namespace
}  // namespace sf
