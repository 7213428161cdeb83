/*
 * Checks how messages laid over a battle stop it, release it and carry out what they announce. The
 * tests tap widgets by name or raise battle events directly, then read the time scale, the
 * player's order or the text on screen. A battle has to be opened before its events are raised,
 * since the HUD that answers them comes with it.
 */
#include "support/hud_test.h"

namespace sf {
namespace {

using NoticesTest = HudTest;

TEST_F(NoticesTest, TheBattleGoesOnOnlyWhenNothingHoldsItAnyMore) {
  OpenArena();
  Tap("pause");
  Battle().ShowHelp();
  BattleEvents().EvtReinforcementMessage();
  Tap("pause_resume");
  // Pause, help and the reinforcement message each hold the battle. Resuming lifts one hold and
  // each ok lifts another, so time stays at 0 until the third is gone.
  EXPECT_EQ(Time::Scale(), 0);
  Tap("ok");
  EXPECT_EQ(Time::Scale(), 0);
  Tap("ok");
  EXPECT_TRUE(IsRunningAt(1));
}

TEST_F(NoticesTest, ReinforcementsNeedNoStatueAndAreCalledOnce) {
  OpenArena();
  // The goal is missing only while the event runs and is put back at once, so the rest of the
  // battle has its statue.
  const Handle<Goal> statue = std::exchange(Side(kEnemy).goal, nullptr);
  int calls = 0;
  BattleEvents().EvtCallReinforce.Connect(&Hud(), [&] { ++calls; });
  BattleEvents().EvtReinforcementMessage();
  Side(kEnemy).goal = statue;
  EXPECT_TRUE(BattleEvents().isReinforcementMessageShown);
  // The second tap must not call the reinforcements again.
  Tap("ok", 2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(BattleEvents().isReinforcementMessageShown);
  RunFor(2);
  EXPECT_EQ(PlayerControl::Instance()->globalOrder, GlobalOrder::ATTACK);

  // The warning calls nobody, and a scene may end under it.
  BattleEvents().EvtPlayerReinforcementMessage(true);
  Tap("ok");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(PlayerControl::Instance()->globalOrder, GlobalOrder::DEFEND);
  BattleEvents().EvtPlayerReinforcementMessage(true);
  RunFor(1);
  // The scene is replaced with the message still open; its hold on time must not carry over into
  // the new battle.
  LoadBattle();
  Step(2);
  EXPECT_TRUE(IsRunningAt(1));
}

TEST_F(NoticesTest, TheCountdownAgreesWithTheDirectorsClock) {
  OpenArena([](Level& level) {
    level.type = LevelType::kRushHour;
    level.time = 300;
    level.enemy_freeze_time = 0;
  });
  ASSERT_TRUE(RunUntil([] { return Battle().playingTime == 65; }, 70));
  Step();
  // 65 seconds played read 01:05, and 300 - 65 = 235 seconds left read 03:55.
  EXPECT_TRUE(Reads("01:05"));
  EXPECT_TRUE(Reads("Ends in\n03:55"));
}

TEST_F(NoticesTest, TheWaveBarFollowsTheCountdown) {
  OpenArena();
  Battle().level.type = LevelType::kSurvival2;
  Battle().level.wave_number = 5;
  const Node& waves = *Hud().Find("waveObj");
  BattleEvents().EvtNotice(NOTICE_TYPE::TIME_ATTACK, 3);
  RunFor(3);
  // After three seconds of a countdown from 3 the bar must still be hidden; it may appear only
  // later.
  EXPECT_FALSE(waves.IsActive());
  EXPECT_TRUE(RunUntil([&] { return waves.IsActive(); }, 10));
}

TEST_F(NoticesTest, AnAdvantageThatWasPaidForComesWithOrWithoutAMessage) {
  for (const PLAYER_STATUS status : {PLAYER_STATUS::PLAYING_STORY, PLAYER_STATUS::PLAYING_DAILY_COMBAT}) {
    Prefs().SetInt(Const::WATCH_VIDEO_CONFIRM, 1);
    status == PLAYER_STATUS::PLAYING_STORY ? OpenArena() : StartBattle(status);
    RunFor(6);
    EXPECT_EQ(Prefs().GetInt(Const::WATCH_VIDEO_CONFIRM), 0);
  }
}

}  // namespace
}  // namespace sf
