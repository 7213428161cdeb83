/*
 * Plays battles through their buttons and checks what the player can reach, how time runs and
 * which result stands. Pauses, messages, offers and adverts each hold the battle still, so the
 * tests stack them and look at the time scale after each is closed. Profile, Prefs and Time
 * outlive a single battle, which is why double speed is followed through a retry and out to the
 * level list.
 */
#include "support/hud_test.h"

#include "battle_ui/hud/bottom_bar.h"
#include "battle_ui/hud/hp_panel_manager.h"
#include "battle_ui/hud/laybel_time_active.h"
#include "battle_ui/hud/top_buttons.h"
#include "battle_ui/pause/popup_pause.h"
#include "online/sheets/house_advert.h"

namespace sf {
namespace {

using enum PLAYER_STATUS;

TEST(TopButtons, FollowTheKindOfBattle) {
  using enum PLAY_MODE;
  // The status matters as well as the mode: the last three cases are all PVE and yet differ in
  // their buttons.
  const std::tuple<PLAY_MODE, PLAYER_STATUS, TopButtonSet> cases[] = {
      {PVP, PLAYING_CONQUER, {.quit = true}},
      {SPECIAL_LEVEL, PLAYING_STORY, {}},
      {PVE, PLAYING_ENDLESS, {.pause = true, .doubleSpeed = true, .help = true}},
      {PVE, PLAYING_DAILY_COMBAT, {.quit = true, .doubleSpeed = true}},
      {PVE, PLAYING_DAILY_TREASURE, {.quit = true}}};
  for (const auto& [mode, status, buttons] : cases) EXPECT_EQ(TopButtonsFor(mode, status), buttons);
}

TEST_F(HudTest, ANewPlayerHasNoPauseAndNoBoostersAndIsHandedToTheTutorial) {
  StartStory(0);
  int starts = 0;
  BattleEvents().EvtTutorialGameplayStart.Connect(&Hud(), [&] { ++starts; });
  Tap("ok", 2);
  // The tutorial is started with a delay after the message is closed, and then exactly once.
  EXPECT_EQ(starts, 0);
  RunFor(1);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(Reachable("pause") || Reachable("offer_advantages"));

  Tap("switch");
  EXPECT_TRUE(Reachable("train_MINER"));
  // Until this is set, the switch leaves the training buttons where they are.
  Prefs().SetInt("TUTORIAL_BOOSTER", 1);
  Tap("switch");
  EXPECT_FALSE(Reachable("train_MINER"));
  EXPECT_TRUE(Hud().botPanel->boosterLayout->IsActive());
}

TEST_F(HudTest, QuittingLosesOnlyAnUndecidedBattle) {
  StartBattle(PLAYING_PVP);
  Tap("quit");
  Tap("btn_no");
  EXPECT_TRUE(IsRunningAt(1));
  Tap("quit");
  Tap("btn_yes");
  EXPECT_EQ(Battle().gameResult, GameResult::LOSE);

  StartBattle(PLAYING_PVP);
  Tap("quit");
  // The win comes while the question is still open. It must take away both the question and the
  // button, so that a late "yes" cannot turn the win into a loss.
  Battle().Win();
  RunFor(1);
  EXPECT_FALSE(Reachable("btn_yes") || Reachable("quit"));
  EXPECT_EQ(Battle().gameResult, GameResult::WIN);
}

TEST_F(HudTest, ThePauseMenuKeepsDoubleSpeedUntilThePlayerLeaves) {
  // An empty scene is enough to give the quit button somewhere to go.
  engine.AddScene(Const::SCENE_SELECTLEVEL, [](Node&) {});
  Profile().SetHighestLevel(10);
  OpenArena();
  Tap("speed");
  Tap("pause");
  const int seconds = Battle().playingTime;
  Tap("sound");
  RunFor(3);
  // Three seconds in the menu must not count as playing time.
  EXPECT_EQ(Battle().playingTime, seconds);
  EXPECT_EQ(Prefs().GetInt("setting_sound", 1), 0);
  Tap("pause_resume");
  EXPECT_TRUE(IsRunningAt(2));

  // A handle that empties when the battle is destroyed, which shows that the retry really replaced
  // it.
  const Handle<GameManager> first = &Battle();
  Tap("pause");
  Tap("pause_retry", 2);
  ASSERT_TRUE(RunUntil([&] { return !first; }, 5));
  Tap("ok");
  EXPECT_TRUE(IsRunningAt(2));

  Tap("pause");
  Tap("pause_quit");
  EXPECT_EQ(SceneName(), Const::SCENE_SELECTLEVEL);
  EXPECT_EQ(Time::Scale(), 1);
  // Leaving clears the wish itself and not just the current scale, or the next battle would start
  // fast.
  EXPECT_FALSE(Profile().x2Speed);
}

TEST_F(HudTest, TheAbandonedBattleStandsStillWhileTheRetrysAdvertShows) {
  Profile().SetHighestLevel(AppConfig::Instance()->INITIAL_AD_LEVEL() + 5);
  OpenArena();
  // Together with the high level, the time moved on makes an advert due at the retry.
  WallClock::Set(WallClock::Now() + std::chrono::minutes(10));
  Tap("pause");
  // A blow would end the battle, if it went on.
  Goal& statue = *Side(kEnemy).goal;
  statue.health = 1;
  for (int i = 0; i < 3; ++i) Put(UnitType::SWORD, kPlayer, statue.X() - 1.5f);
  Order(kPlayer, GlobalOrder::ATTACK);
  const int seconds = Battle().playingTime;
  const Handle<GameManager> first = &Battle();
  Tap("pause_retry");
  RunFor(8);
  const HouseAdvert* advert = Persistent().Find<HouseAdvert>();
  ASSERT_TRUE(advert);
  // The old battle is still there behind the advert, so its clock and its outcome have to stand
  // still as well.
  EXPECT_TRUE(first);
  EXPECT_EQ(Battle().playingTime, seconds);
  EXPECT_FALSE(Battle().IsOver());

  // Closing the advert lets the retry go on, and the old battle goes away after that.
  advert->Find<Button>("close")->onTap();
  EXPECT_TRUE(RunUntil([&] { return !first; }, 5));
}

TEST_F(HudTest, DoubleSpeedComesBackAfterEveryMessageOfferAndPause) {
  OpenArena();
  Tap("speed");
  Tap("pause");
  // The help opens over the pause menu, so two things now hold the time. Resuming lifts one of
  // them, and the scale stays at zero until the help is closed too.
  Battle().ShowHelp();
  Tap("pause_resume");
  EXPECT_EQ(Time::Scale(), 0);
  Tap("ok");
  EXPECT_TRUE(IsRunningAt(2));

  BattleEvents().EvtOfferHeal();
  Tap("offer_heal");
  EXPECT_EQ(Time::Scale(), 0);
  RunFor(6);
  Tap("close");
  EXPECT_TRUE(IsRunningAt(2));
  BattleEvents().EvtReinforcementMessage();
  Tap("ok");
  EXPECT_TRUE(IsRunningAt(2));
  // A second tap switches double speed off, so the checks above did depend on it.
  Tap("speed");
  EXPECT_TRUE(IsRunningAt(1));
}

TEST_F(HudTest, AResultClosesThePauseMenuAndAnyMessageAndStillArrives) {
  OpenArena();
  int results = 0;
  BattleEvents().EvtShowResult.Connect(&Battle(), [&] { ++results; });
  Hud().panelTopRightObj->ShowPausePopup();
  BattleEvents().EvtReinforcementMessage();
  RunFor(0.3f);
  Battle().Win();
  // Once the battle is decided, asking for the pause menu must not bring it up over the result.
  Hud().panelTopRightObj->ShowPausePopup();
  RunFor(5);
  EXPECT_FALSE(PopupPause::Shown());
  EXPECT_FALSE(Battle().isPlaying);
  EXPECT_EQ(results, 1);
}

TEST_F(HudTest, TheEndlessPanelCountsUnitsThatCameBeforeIt) {
  StartBattle(PLAYING_ENDLESS);
  Step();
  // Put in before the panel is active, so the panel has to count the units it finds and not just
  // those that arrive later.
  UnitBase& early = PutDummy(UnitType::SPEAR, kPlayer, -10);
  const HPPanelManager& panel = *Hud().hpEndlessMode;
  ASSERT_TRUE(RunUntil([&] { return panel.IsActive(); }, 10));
  const float statue = Side(kPlayer).goal->healthMax;
  EXPECT_FLOAT_EQ(panel.PlayerHP.maximum, statue + early.healthMax);

  // A blow far beyond the unit's health may take off no more than the unit had, which leaves the
  // statue's share untouched.
  early.Hit(1e6f, Side(kEnemy).units.front(), false);
  EXPECT_FLOAT_EQ(panel.PlayerHP.value, statue);

  UnitBase& enemy = *Side(kEnemy).units.front();
  const float rest = panel.EnemyHP.maximum - enemy.healthMax;
  enemy.Kill(nullptr);
  Step();
  EXPECT_NEAR(panel.EnemyHP.value, rest, 0.01f);
}

TEST_F(HudTest, ABoosterLabelIsExtendedByWhatWasLeft) {
  auto* label = Scene().Add<Canvas>()->Add<LaybelTimeActive>(PowerupName::SwordmanRage, 10);
  label->HandleCountTime();
  RunFor(6);
  EXPECT_TRUE(Reads("4"));
  // Adds the full 10 seconds to the 4 that were left, making 14: the label is still there at 13.9
  // and gone at 14.1.
  label->HandlePlusTime();
  RunFor(13.9f);
  EXPECT_TRUE(label->IsActive());
  RunFor(0.2f);
  EXPECT_FALSE(label->IsActive());
}

}  // namespace
}  // namespace sf
