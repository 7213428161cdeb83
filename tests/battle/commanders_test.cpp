/*
 * Checks how the two commanders train units, give orders and send waves. The player's side is
 * driven by direct calls or by the train buttons, while the enemy acts on its own according to the
 * level's ai_type. Each test adjusts the level before the battle starts, lets game time run and
 * then compares the armies. Several choose moments shortly before and after a limit, so the
 * waiting times belong to the level values set above them.
 */
#include "battle/controls/train_button.h"
#include "support/battle_test.h"

namespace sf {
namespace {

using enum UnitType;

class CommandersTest : public BattleTest {
 protected:
  static PlayerControl& Own() { return *PlayerControl::Instance(); }
  static EnemyControl& Enemy() { return *EnemyControl::Instance(); }

  static void KillEnemies() {
    // Killing may change the side's list, so the loop runs over a copy. The statue is spared, as
    // its fall would end the battle.
    for (UnitBase* unit : std::vector(Side(kEnemy).units)) {
      if (unit->type != GOAL) unit->Kill(nullptr);
    }
  }

  /// Beats every enemy as it comes, and gives the waves that were announced until the battle ended.
  std::vector<int> BeatAllWaves() {
    std::vector<int> waves;
    BattleEvents().EvtWave.Connect(&Scene(), [&](int wave, int) { waves.push_back(wave); });
    for (int second = 0; second < 300 && !Battle().IsOver(); ++second) {
      RunFor(1);
      KillEnemies();
    }
    // The listener writes to the local vector, so it has to be gone before the function returns.
    // Any other listener of this event is dropped as well.
    BattleEvents().EvtWave.DisconnectAll();
    return waves;
  }
};

TEST_F(CommandersTest, TrainingTakesExactlyEnoughGoldAndRoom) {
  StartArena([](Level& level) { level.gold_start = 0; });
  std::string refusals;
  BattleEvents().EvtLackOfGold.Connect(&Scene(), [&] { refusals += "gold "; });
  BattleEvents().EvtLackOfRoom.Connect(&Scene(), [&] { refusals += "room "; });
  // Leaves room for exactly one spearman, and the gold added next pays for exactly one.
  Own().MAX_NUMBER_OF_UNIT = Commander::PopulationOf(SPEAR);

  Own().AddGold(Commander::CostOf(SPEAR));
  Own().TrainUnit(SPEAR);
  EXPECT_EQ(Own().Gold(), 0);
  // Here both gold and room are lacking, and just the gold is reported; the second try has gold
  // and is refused for room.
  Own().TrainUnit(SWORD);
  Own().AddGold(1000);
  Own().TrainUnit(SWORD);
  EXPECT_EQ(refusals, "gold room ");

  // A death makes room again, so the swordsman can be trained. MaxPopulation holds the peak, not
  // the sum of both units.
  Side(kPlayer).FirstOf(SPEAR)->Kill(nullptr);
  Own().TrainUnit(SWORD);
  EXPECT_EQ(Own().TotalUnitNumber(), 1);
  EXPECT_EQ(Own().Record().dead[SPEAR], 1);
  EXPECT_EQ(Own().Record().MaxPopulation, Commander::PopulationOf(SPEAR));
}

TEST_F(CommandersTest, EveryTapOfAQuickSeriesTrains) {
  StartArena([](Level& level) { level.gold_start = 5000; });
  for (int tap = 0; tap < 5; ++tap) {
    Scene().Find<TrainButton>("train_SWORD")->OnClick();
    Step(4);
  }
  RunFor(0.2f);
  EXPECT_EQ(Own().Army().Number(SWORD), 5);
}

TEST_F(CommandersTest, ALockedButtonNamesTheMapLevelOnWhichItsKindArrives) {
  StartArena();
  // The arena is the map's level 6: the mage comes on level 7, the giant on level 10, as the upgrade screen says.
  const auto caption = [](const char* button) {
    std::string shown;
    // The caption may be spread over several labels, so their texts are joined before the search.
    for (const Label* label : Scene().Find<TrainButton>(button)->FindAll<Label>()) shown += label->Text();
    return shown;
  };
  EXPECT_NE(caption("train_MAGE").find("Level 7"), std::string::npos) << caption("train_MAGE");
  EXPECT_NE(caption("train_GIANT").find("Level 10"), std::string::npos) << caption("train_GIANT");
  EXPECT_TRUE(Scene().Find<TrainButton>("train_SPEAR")->interactable) << "the spearman came on level 5";
  EXPECT_FALSE(Scene().Find<TrainButton>("train_MAGE")->interactable);
}

TEST_F(CommandersTest, ALevelsListBindsOnlyThoseWhoLackTheUnit) {
  const Level none;
  EXPECT_EQ(AccessTo(ARCHER, none, false, false), TrainAccess::NotYetUnlocked);
  EXPECT_EQ(AccessTo(ARCHER, none, true, false), TrainAccess::Open);
  EXPECT_EQ(AccessTo(SWORD, none, true, false), TrainAccess::NotAllowed);
  EXPECT_EQ(AccessTo(MINER, none, true, false), TrainAccess::Open);
  EXPECT_EQ(AccessTo(MINER, none, true, true), TrainAccess::NotAllowed);
}

TEST_F(CommandersTest, AChallengePlayedForAnAdvertGrantsItsAdvantageOnce) {
  Prefs().SetInt(Const::WATCH_VIDEO_CONFIRM, 1);
  StartBattle(PLAYER_STATUS::PLAYING_DAILY_COMBAT);
  RunFor(5);
  // Asks for the advantage a second time; a repeated grant would raise the ten swordsmen or the
  // limit of 60.
  Own().CheckAdvantage();
  RunFor(5);
  EXPECT_EQ(Own().Army().Number(SWORD), 10);
  EXPECT_EQ(Own().MAX_NUMBER_OF_UNIT, 60);
}

TEST_F(CommandersTest, TheEnemyMatchesThePlayersMinersAndThenFillsItsPopulation) {
  StartArena([](Level& level) {
    level.ai_type = AIType::NORMAL;
    level.gold_start = 5000;
    level.enemyUnits = {{ARCHER}};
    level.enemy_miner_limit = 3;
    level.enemy_max_population = 6;
    level.enemy_freeze_time = 20;
  });
  // Two miners stay below the enemy's limit of three, so a count of two shows that it matches the
  // player rather than filling its limit. Four archers then bring its population to six.
  Own().TrainUnit(MINER);
  Own().TrainUnit(MINER);
  RunFor(15);
  EXPECT_EQ(Enemy().Army().Number(MINER), 2);
  EXPECT_EQ(Enemy().Army().Number(ARCHER), 4);
  EXPECT_FALSE(Enemy().IsAttackUnanswered());
  // This brings the battle to 21 seconds, just past the enemy's 20 seconds of peace. The miners
  // keep their own order when the attack begins.
  RunFor(6);
  EXPECT_TRUE(Enemy().IsAttackUnanswered());
  EXPECT_EQ(Enemy().dictUnitOrder[MINER], GlobalOrder::DEFEND);
}

TEST_F(CommandersTest, AMimicCopiesOrdersAndRecruitsUpToItsOwnLimit) {
  StartArena([](Level& level) {
    level.ai_type = AIType::DEBUG_MIMIC;
    level.gold_start = 5000;
    // The player trains three archers, but the mimic has room for two.
    level.enemy_max_population = 2;
  });
  for (int i = 0; i < 3; ++i) Own().TrainUnit(ARCHER);
  Own().SetGlobalOrderRetreat(false);
  RunFor(3);
  EXPECT_EQ(Enemy().TotalUnitNumber(), 2);
  EXPECT_GE(Enemy().Gold(), 5000);
  EXPECT_EQ(Side(kEnemy).FirstOf(ARCHER)->state, UnitState::RETREAT);
}

TEST_F(CommandersTest, TheOtherModesRaiseAnArmyAndAttackWhenThePeaceIsOver) {
  DailyChallengesDataManager& challenges = *DailyChallengesDataManager::Instance();
  challenges.treasureStage = 1;
  challenges.listUnitTreasure[1] = {{.type = SWORD, .amount = 2}, {.type = MAGE, .amount = 1}};
  for (const AIType mode : {AIType::RANDOM, AIType::DEBUG_F2_A_MOVE, AIType::PVP, AIType::DAILY_TREASURE}) {
    SCOPED_TRACE(ToInt(mode));
    StartArena([&](Level& level) {
      level.ai_type = mode;
      // Without gold the treasure's guard has to come from the list set above, not from training.
      level.gold_start = mode == AIType::DAILY_TREASURE ? 0 : 20000;
      level.enemy_miner_limit = 2;
      level.enemy_freeze_time = 10;
    });
    // Nine seconds lie within the peace of ten, and the two that follow lead past it.
    RunFor(9);
    EXPECT_EQ(Enemy().globalOrder, GlobalOrder::DEFEND);
    EXPECT_EQ(Enemy().Army().Number(MINER), mode == AIType::PVP || mode == AIType::DEBUG_F2_A_MOVE ? 2 : 0);
    RunFor(2);
    EXPECT_EQ(Enemy().globalOrder, GlobalOrder::ATTACK);
  }
  // Reads the army left by the last mode of the loop, so DAILY_TREASURE has to stay last in the
  // list.
  EXPECT_EQ(Enemy().Army().FighterPower(), 2 * UnitScoreFactor(SWORD) + UnitScoreFactor(MAGE))
      << "the treasure's guard";
}

TEST_F(CommandersTest, AWaveBattleIsWonWithItsLastWave) {
  StartArena([](Level& level) {
    level.type = LevelType::kRushHour2;
    level.wave_number = 3;
    level.reinforcements = {{SWORD, 2}};
  });
  EXPECT_EQ(BeatAllWaves(), (std::vector{1, 2, 3}));
  EXPECT_EQ(Battle().gameResult, GameResult::WIN);
}

TEST_F(CommandersTest, ADailySurvivalTrainsFiveGrowingWavesWithoutAnyRemoteTable) {
  StartBattle(PLAYER_STATUS::PLAYING_DAILY_SURVIVAL);
  // BeatAllWaves connects after the battle has started and hears nothing of the first wave, so the
  // list begins at 2.
  EXPECT_EQ(BeatAllWaves(), (std::vector{2, 3, 4, 5}));
  EXPECT_EQ(Battle().gameResult, GameResult::WIN);
  EXPECT_EQ(Enemy().MAX_NUMBER_OF_UNIT, Battle().level.enemy_max_population + 20);
}

TEST_F(CommandersTest, LessonsBelongToTheStoryAlone) {
  for (const PLAYER_STATUS status : {PLAYER_STATUS::PLAYING_STORY, PLAYER_STATUS::PLAYING_ENDLESS}) {
    // Levels are counted from zero here, so 2 leads to the level with id 3. Both modes get the
    // same id, which leaves the status as the difference that decides about the lesson.
    Profile().SetLevel(2);
    Profile().SetHighestEndlessLevel(2);
    StartBattle(status);
    ASSERT_EQ(Battle().level.id, 3);
    int lessons = 0;
    BattleEvents().EvtShowTutorialBooster.Connect(&Scene(), [&] { ++lessons; });
    Own().SetGlobalOrderAttack(false);
    RunFor(3);
    EXPECT_EQ(lessons, status == PLAYER_STATUS::PLAYING_STORY ? 1 : 0);
  }
}

}  // namespace
}  // namespace sf
