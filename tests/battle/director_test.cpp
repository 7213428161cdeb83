/*
 * Checks how a battle starts, pauses, pays and ends in its various modes, and what it reports on
 * the way. DirectorTest supplies ways to force an ending, and a Witness node records result popups
 * and analytics events from the moment it is added. Tests change statue health or the clock
 * directly, then let game time run so that the battle itself notices. Loading a battle replaces
 * the scene, so statues, units and scene nodes have to be fetched again afterwards.
 */
#include "engine/ui/button.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/global_event_manager.h"
#include "online/sheets/local_sheets.h"
#include "support/battle_test.h"

namespace sf {
namespace {

using enum PLAYER_STATUS;
constexpr GameResult WIN = GameResult::WIN, LOSE = GameResult::LOSE, TIE = GameResult::TIE;

/// Keeps what the battle tells the HUD and analytics.
struct Witness : Node {
  // Connecting in the constructor means that events sent before the node is added are missed, so a
  // test adds it before whatever it wants to count.
  Witness() {
    BattleEvents().EvtShowResult.Connect(this, [this](GameResult result) { popups.push_back(result); });
    GlobalEventManager::Instance()->EvtSendEvent.Connect(
        this, [this](const std::string& name, const EventParameters&) { ++reports[name]; });
  }
  std::vector<GameResult> popups;
  std::map<std::string, int> reports;
};

class DirectorTest : public BattleTest {
 protected:
  enum Ending { kEnemyStatueFalls, kOwnStatueFalls, kClockRunsOut, kEnemyIsWipedOut };

  // Gives an index, not an id. For a type that no level has it would be the number of levels,
  // which is out of range, so callers must pass a type that occurs.
  static int FirstLevelOf(std::string_view type) {
    const std::vector<Level>& levels = Tables().campaign_data.Levels;
    return std::ranges::find(levels, type, &Level::type) - levels.begin();
  }

  // The blow equals full health, so it is enough whatever the statue has left.
  static void Topple(bool isEnemy) {
    Goal& statue = *Side(isEnemy).goal;
    statue.Hit(statue.healthMax, nullptr, false);
  }

  static void WipeOut(bool isEnemy) {
    // Works on a copy, because deaths may change the formation.
    for (UnitBase* unit : std::vector(Side(isEnemy).formation.Units())) unit->Kill(nullptr);
  }

  // Brings the battle to its end in the given way, waiting up to 200 seconds. It does not fail by
  // itself when the time runs out; the caller sees that from gameResult.
  void End(Ending ending) {
    RunFor(2);
    if (ending == kEnemyStatueFalls || ending == kOwnStatueFalls) Topple(ending == kEnemyStatueFalls);
    if (ending == kClockRunsOut) Battle().remainTime = 1;
    RunUntil(
        [&] {
          // Repeated at each check, since new waves may come after the first enemies have fallen.
          if (ending == kEnemyIsWipedOut) WipeOut(kEnemy);
          return Battle().IsOver();
        },
        200);
  }
};

TEST_F(DirectorTest, EveryKindOfBattleEndsOnceInEachWayThatItCan) {
  using namespace LevelType;
  const struct {
    PLAYER_STATUS status;
    const char* storyType;
    std::vector<std::pair<Ending, GameResult>> endings;
  } kCases[]{
      {PLAYING_STORY, kCombat, {{kEnemyStatueFalls, WIN}}},
      {PLAYING_STORY, kSurvival1, {{kEnemyStatueFalls, WIN}, {kClockRunsOut, WIN}}},
      {PLAYING_STORY, kSurvival2, {{kEnemyIsWipedOut, WIN}, {kClockRunsOut, WIN}}},
      {PLAYING_STORY, kRushHour, {{kEnemyStatueFalls, WIN}, {kClockRunsOut, LOSE}}},
      {PLAYING_STORY, kRushHour2, {{kEnemyIsWipedOut, WIN}, {kClockRunsOut, LOSE}}},
      {PLAYING_STORY, kBoss, {{kEnemyIsWipedOut, WIN}}},
      {PLAYING_PVP, nullptr, {{kEnemyStatueFalls, WIN}, {kClockRunsOut, TIE}}},
      {PLAYING_CONQUER, nullptr, {{kEnemyStatueFalls, WIN}, {kClockRunsOut, TIE}}},
      {PLAYING_TOURNAMENT, nullptr, {{kEnemyStatueFalls, WIN}, {kClockRunsOut, TIE}}},
      {PLAYING_DAILY_COMBAT, nullptr, {{kEnemyStatueFalls, WIN}}},
      {PLAYING_DAILY_SURVIVAL, nullptr, {{kEnemyIsWipedOut, WIN}}},
      {PLAYING_ENDLESS, nullptr, {{kEnemyIsWipedOut, WIN}}},
  };
  Profile().SetHighestLevel(17);
  // Copies the row, so that the loss of the player's own statue, which ends each of these battles,
  // can be added to its endings.
  for (auto [status, storyType, endings] : kCases) {
    endings.emplace_back(kOwnStatueFalls, LOSE);
    for (const auto& [ending, result] : endings) {
      SCOPED_TRACE(fmt::format("status {} {}, ending {}", ToInt(status), storyType ? storyType : "", ToInt(ending)));
      storyType ? StartStory(FirstLevelOf(storyType)) : StartBattle(status);
      Witness& seen = *Scene().Add<Witness>();
      End(ending);
      ASSERT_EQ(Battle().gameResult, result);

      // Latecomers change nothing.
      Battle().Win();
      Battle().Lose();
      Battle().Tie();
      // Leaves time for the popup to come, and for a second one that the late calls might have
      // caused.
      RunFor(6);
      EXPECT_EQ(seen.popups, std::vector{result});
      // The comparison counts as 1 or 0, so a win must be reported exactly once, and a loss or tie
      // not at all as a win.
      EXPECT_EQ(seen.reports["game_win"], result == WIN);
      EXPECT_EQ(seen.reports["game_lose"], result == LOSE);
    }
  }
}

TEST_F(DirectorTest, NothingRestartsAFinishedBattle) {
  StartArena();
  UnitBase& winner = Put(UnitType::SWORD, kEnemy, 10);
  Battle().Lose();
  Battle().PauseGame();
  Battle().ContinueGame();
  Battle().StartUnitAction();
  Battle().InstantTroopsActive();
  Step(2);
  EXPECT_FALSE(Battle().isPlaying);
  // A scale of 1 shows that the pause asked for after the end did not stop time.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(winner.state, UnitState::CHEER);
}

TEST_F(DirectorTest, DoubleSpeedOutlastsAPauseAndARetryAndTheNextTapEndsIt) {
  StartArena();
  Battle().OnClickWacthVideoX2Speed();
  RunFor(5);
  Battle().PauseGame();
  RunFor(5);
  Battle().ContinueGame();
  // Five seconds at double speed make ten; the five seconds of the pause must add nothing.
  EXPECT_NEAR(Battle().playingTime, 10, 1);
  EXPECT_EQ(Time::Scale(), 2);

  LoadBattle();
  EXPECT_EQ(Time::Scale(), 2);
  Battle().OnClickWacthVideoX2Speed();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DirectorTest, OnlyTheFirstAttemptAtTheNewestLevelIsReportedAsStartedAndLost) {
  StartArena();
  // Lives among the persistent nodes, so it keeps counting when LoadBattle replaces the scene.
  Witness& seen = *Persistent().Add<Witness>();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_EQ(PlayerControl::Instance()->Record().Attempts, attempt);
    Battle().Lose();
    LoadBattle();
  }
  EXPECT_EQ(seen.reports["level_play"], 0) << "the first start came before the witness";
  EXPECT_EQ(seen.reports["level_lose"], 2);
  // Both losses are reported in general, but the report for this level counts the first attempt
  // alone.
  EXPECT_EQ(seen.reports["z_level_lose_00006hard"], 1);
  StartStory(2);
  EXPECT_EQ(GameManager::Attempts(2), 0);
}

TEST_F(DirectorTest, ABattleThatOpensWithAnAdvertStartsWhenThatIsClosed) {
  Persistent().Add<LocalSheets>();
  AdsManager::Instance();
  RunFor(2);
  WallClock::Set(WallClock::Now() + std::chrono::hours(1));
  AppConfig::Instance()->SetSpamAds(true);
  Profile().x2Speed = true;
  // A start need not open with an advert, so the battle is started again until one is held up, at
  // most 20 times. The first round skips the question whether a battle is playing.
  for (int tries = 0; tries < 20 && (tries == 0 || Battle().isPlaying); ++tries) StartStory(6);

  RunFor(8);
  ASSERT_FALSE(Battle().isPlaying);
  Button* close = Persistent().Find<Button>("close");
  ASSERT_TRUE(close);
  close->onTap();
  EXPECT_TRUE(RunUntil([] { return Battle().playingTime > 1; }, 3));
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(DirectorTest, LevelsThatDoNotExistFallBack) {
  // Far beyond the end of the list, so the last endless level has to be used.
  Profile().SetHighestEndlessLevel(100000);
  DailyChallengesDataManager::Instance()->listEndlessLevel.back().listUnitSkins = {UnitSkin::ICE};
  StartBattle(PLAYING_ENDLESS);
  EXPECT_EQ(Battle().level.id, DailyChallengesDataManager::Instance()->listEndlessLevel.back().id);
  const auto skinOf = [](UnitType type) {
    return Battle().SpawnUnitWithCustomPosition(type, kEnemy, 0, UnitSkin::NONE, false)->unitSkin;
  };
  EXPECT_EQ(skinOf(UnitType::SWORD), UnitSkin::ICE);
  // The level's list of skins reaches the swordsman, while miner and giant keep the enemy's
  // general skin.
  EXPECT_EQ(skinOf(UnitType::MINER), Battle().level.GetEnemySkin());
  EXPECT_EQ(skinOf(UnitType::GIANT), Battle().level.GetEnemySkin());

  // Gives the fallback an empty scene to load.
  engine.AddScene(Const::SCENE_HOME, [](Node&) {});
  StartBattle(PLAYING_DAILY_RESCUE);
  RunFor(2);
  EXPECT_EQ(SceneName(), Const::SCENE_HOME);
}

TEST_F(DirectorTest, LosingTheShowpieceLeadsIntoTheStory) {
  State().SetMode(PLAY_MODE::SPECIAL_LEVEL);
  // Starts with three, so that the zero at the end shows the amount was taken away.
  Tables().Powerup(PowerupName::HealAll)->SetAmount(3);
  LoadBattle();
  Witness& seen = *Scene().Add<Witness>();
  int page = 0;
  BattleEvents().EvtShowStory.Connect(&seen, [&](int id) { page = id; });
  Topple(kPlayer);
  RunFor(5);
  EXPECT_EQ(page, 2);
  EXPECT_TRUE(seen.popups.empty());
  EXPECT_TRUE(State().CheckMode(PLAY_MODE::PVE));
  EXPECT_EQ(Tables().Powerup(PowerupName::HealAll)->Amount(), 0);
  EXPECT_TRUE(Prefs().HasKey(Sync::FIRSTTIMEOPPEN));
}

TEST_F(DirectorTest, TheShowpiecesKingEndsItWithOneBlow) {
  State().SetMode(PLAY_MODE::SPECIAL_LEVEL);
  LoadBattle();
  Order(kPlayer, GlobalOrder::ATTACK);
  Goal& statue = *Side(kEnemy).goal;
  statue.Hit(statue.healthMax * 0.6f, nullptr, false);
  const UnitBase* king = Side(kEnemy).FirstOf(UnitType::GIANT);
  ASSERT_TRUE(king && king->isBoss);

  // A fresh fighter joins every second, each time of the next kind, yet the battle must still be
  // lost within a minute.
  for (int second = 0; second < 60 && !Battle().IsOver(); ++second) {
    const UnitType type = kFighterTypes[second % kFighterTypes.size()];
    PlayerControl::Instance()->TrainUnit(type);
    RunFor(1);
  }
  EXPECT_EQ(Battle().gameResult, LOSE);
}

TEST_F(DirectorTest, TheStatueCallsOutArchersAsItCrumblesAndAHealSendsThemBack) {
  StartArena();
  Goal& statue = *Side(kPlayer).goal;
  const auto archersAt = [&](float share) {
    // Sets the health directly instead of using Hit, so the same statue can be tried at several
    // shares without falling.
    statue.health = statue.healthMax * share;
    RunFor(1.1f);
    return std::ranges::count_if(Side(kPlayer).baseArchers, &Node::IsActive);
  };
  EXPECT_EQ(archersAt(0.95f), 3);
  EXPECT_EQ(archersAt(0.8f), 4);
  EXPECT_EQ(archersAt(0.5f), 5);
  Battle().InstantHealActive();
  // Passes the share that the statue has after the heal, so its health stays as it is and the
  // archers are merely counted again.
  EXPECT_EQ(archersAt(statue.health / statue.healthMax), 3);
  EXPECT_EQ(Side(kPlayer).UnitsOf(UnitType::SWORD).size(), 5u);
}

TEST_F(DirectorTest, AWoundedEnemyStatueCallsForHelpOnceAndHidesBehindItsShield) {
  StartArena([](Level& level) {
    level.hp_call_reinforcement = 0.5f;
    level.immortal_time = 4;
    level.reinforcements = {{UnitType::SPEAR, 3, 1}};
  });
  Goal& statue = *Side(kEnemy).goal;
  const auto strike = [&](float share) {
    statue.Hit(statue.healthMax * share, nullptr, false);
    return statue.health / statue.healthMax;
  };
  // Falls from full health to 0.4, past the threshold of 0.5, which raises the shield for four
  // seconds.
  EXPECT_FLOAT_EQ(strike(0.6f), 0.4f);
  RunFor(3.5f);
  // After 3.5 seconds the shield still stands and the blow takes nothing; one second later it
  // costs a tenth again.
  EXPECT_FLOAT_EQ(strike(0.1f), 0.4f);
  RunFor(1);
  EXPECT_FLOAT_EQ(strike(0.1f), 0.3f);
  // This blow also lands below the threshold, but it raises no new shield and calls no second
  // group, so three spearmen remain the total.
  EXPECT_FLOAT_EQ(strike(0.1f), 0.2f);
  RunFor(1);
  EXPECT_EQ(Side(kEnemy).UnitsOf(UnitType::SPEAR).size(), 3u);
}

TEST_F(DirectorTest, StatuesPayEverySecondAndABonusEveryThirty) {
  StartArena([](Level& level) { level.player_gold_extra = 50; });
  const float before = PlayerControl::Instance()->Gold();
  // Waits for exactly 30, so playingTime has to pass through that whole number. By then 30
  // payments and one bonus of 50 have come in.
  RunUntil([] { return Battle().playingTime == 30; }, 31);
  EXPECT_EQ(PlayerControl::Instance()->Gold() - before, 30 * Tables().Statue().GoldPerSec() + 50);
}

TEST_F(DirectorTest, TheMinerAchievementNeedsASpawnAfterTheTenth) {
  StartArena();
  const AchivemenData& feat = *Achievement::Instance()->AchivemenData(TypeMisson::AchievementTrainMinners);
  while (Side(kPlayer).UnitsOf(UnitType::MINER).size() < 10) Battle().SpawnUnit(UnitType::MINER, kPlayer);
  // The tenth miner has arrived and still counts for nothing; the eleventh brings the first point.
  EXPECT_EQ(feat.count, 0);
  Battle().SpawnUnit(UnitType::MINER, kPlayer);
  EXPECT_EQ(feat.count, 1);
}

}  // namespace
}  // namespace sf
