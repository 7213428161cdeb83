/*
 * Checks the parts from which an enemy commander makes up its mind, most of them with tables of
 * small inputs and expected answers: the tally of an army, the kind to train against it, the order
 * to give and the tactic that fills a formation. Kinds are written as enum values, with GOAL
 * standing for "none". The last test works on the shared AITables and AppConfig instead of local
 * values, so it relaunches before looking at the shipped formations again.
 */
#include "battle/ai/decisions.h"
#include "battle/ai/tactic.h"
#include "battle/commanders/army_tally.h"
#include "support/data_test.h"

namespace sf {
namespace {

using enum UnitType;
using enum GlobalOrder;

// Both numbers of each entry get the same unitLevel, so a case varies just the kinds and one
// level.
Level LevelAllowing(std::initializer_list<UnitType> types, int unitLevel = 0) {
  Level level;
  for (const UnitType type : types) level.enemyUnits.push_back({type, unitLevel, unitLevel});
  return level;
}

TEST(ArmyTally, ScoresMassedArchersHigherAndNeverCountsBelowZero) {
  ArmyTally army;
  EXPECT_EQ(army.Strongest(), GOAL);
  // Taking a swordsman from an empty tally must leave nothing owed, or the power after the next
  // line would be less than one archer's.
  army.Add(SWORD, -1);
  army.Add(ARCHER, 1);
  EXPECT_FLOAT_EQ(army.Power(), UnitScoreFactor(ARCHER));
  army.Add(ARCHER, 2);
  army.Add(MINION, 50);
  // Fifty minions add 0.5 in all, 0.01 each, so even a crowd of them does not take the place of
  // the archers as the strongest kind.
  EXPECT_FLOAT_EQ(army.FighterPower(), 3 * UnitScoreFactor(ARCHER) + 0.5f);
  EXPECT_EQ(army.Strongest(), ARCHER);
}

TEST(CounterPick, AnswersTheStrongestKindWithWhatTheLevelAllows) {
  const Level all = LevelAllowing({SWORD, ARCHER, SPEAR, MAGE, GIANT});
  const struct {
    Level level;
    UnitType strongest;
    // The roll chooses among the answers to one kind. Against SWORD, 4.9 still gives SWORD and 5
    // already gives ARCHER, so the boundary belongs to the upper answer. Kinds the level lacks are
    // passed over, and a level that allows nothing yields GOAL.
    float roll;
    UnitType answer;
  } cases[] = {
      {all, SWORD, 4.9f, SWORD},
      {all, SWORD, 5, ARCHER},
      {all, GOAL, 34, ARCHER},
      {all, ARCHER, 34, SPEAR},
      {all, SPEAR, 69, MAGE},
      {all, MAGE, 70, GIANT},
      {all, GIANT, 0, ARCHER},
      {LevelAllowing({SWORD, MAGE}), SWORD, 20, MAGE},
      {LevelAllowing({SWORD, MAGE}), SWORD, 90, SWORD},
      {LevelAllowing({ARCHER}), SWORD, 99, ARCHER},
      {LevelAllowing({}), SWORD, 0, GOAL},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CounterPick(c.level, c.strongest, c.roll), c.answer) << NameOf(c.strongest) << " " << c.roll;
  }
}

TEST(EnemyOrders, FollowTheRatioOfPowers) {
  // The orders compare the enemy's power with the player's. 8 to 10 is 0.8 and passes attack at
  // 0.7, while 6 to 10 does not. A running attack is judged by the saved power: 2 to 10 is 0.2,
  // below breakOff, so it ends although fresh units bring the power to 30.
  const Thresholds thresholds{.attack = 0.7f, .breakOff = 0.3f, .retreat = 0.2f, .rally = 0.6f};
  const struct {
    const char* name;
    Situation now;
    GlobalOrder order;
  } cases[] = {
      // Order, player attacks, power, player's power, saved power, peace over, player new, conquest.
      {"good odds", {DEFEND, false, 8, 10, 0, true}, ATTACK},
      {"poor odds", {DEFEND, false, 6, 10, 0, true}, DEFEND},
      {"peace", {DEFEND, false, 50, 10, 0, false}, DEFEND},
      {"undefended player", {DEFEND, false, 1, 0, 0, true}, ATTACK},
      {"two empty fields", {DEFEND, false, 0, 0, 0, true}, DEFEND},
      {"new player is spared", {DEFEND, false, 50, 1, 0, true, true}, DEFEND},
      {"new player is not fled from", {DEFEND, true, 1, 50, 40, true, true}, DEFEND},
      {"small conquest army", {DEFEND, false, 10, 1, 0, true, false, true}, DEFEND},
      {"large conquest army", {DEFEND, false, 11, 1, 0, true, false, true}, ATTACK},
      {"presses on", {ATTACK, false, 4, 10, 4, true}, ATTACK},
      {"fresh units do not prolong a spent attack", {ATTACK, false, 30, 10, 2, true}, DEFEND},
      {"nothing against nothing goes on", {ATTACK, false, 0, 0, 0, true}, ATTACK},
      {"meets an attack", {DEFEND, true, 8, 10, 8, true}, ATTACK},
      {"flees", {DEFEND, true, 1, 10, 8, true}, RETREAT},
      {"keeps fleeing", {RETREAT, true, 4, 10, 8, true}, RETREAT},
      {"rallies", {RETREAT, true, 5, 1, 8, true}, DEFEND},
      {"returns when the player leaves", {RETREAT, false, 1, 10, 8, true}, DEFEND},
  };
  for (const auto& c : cases) EXPECT_EQ(DecideWhichOrderToGive(c.now, thresholds), c.order) << c.name;

  // The threshold rises by 0.1 up to the limit given second: 0.85 would become 0.95 and stops at
  // 0.9. One that is already above the limit, as 1.2 over 0.7, is not lowered.
  EXPECT_FLOAT_EQ(RaisedAttackThreshold(0.7f, 0.9f), 0.8f);
  EXPECT_FLOAT_EQ(RaisedAttackThreshold(0.85f, 0.9f), 0.9f);
  EXPECT_FLOAT_EQ(RaisedAttackThreshold(1.2f, 0.7f), 1.2f);
}

TEST(Tactic, TrainsInTurnAndMakesUpForLosses) {
  Tactic tactic;
  tactic.Follow(ParseFormation("1_3,2_1"));
  const auto trainAll = [&] {
    std::vector<UnitType> trained;
    // Twenty turns are far more than the four units wanted, so the spare turns show that Next
    // answers GOAL once the formation is full.
    for (int turn = 0; turn < 20; ++turn) {
      if (const UnitType type = tactic.Next(); type != GOAL) tactic.OnTrained(trained.emplace_back(type));
    }
    return trained;
  };
  // Kinds take turns while they are still short: SWORD, ARCHER, then the two swordsmen left over.
  EXPECT_EQ(trainAll(), (std::vector{SWORD, ARCHER, SWORD, SWORD}));
  tactic.OnLost(ARCHER);
  // The formation has no giant, so this loss must not ask for a replacement.
  tactic.OnLost(GIANT);
  EXPECT_EQ(trainAll(), std::vector{ARCHER});
}

TEST(Tactic, CandidatesSuitTheLevelAndTheRequiredKind) {
  const std::vector<AIFormation> formations = ParseList("1_1 1_9 2_2,3_2 5_1", ParseFormation, ' ');
  // Answers are indices into formations, closed by kNoTactic. Here 1_9 and 2_2,3_2 drop out; the
  // second call allows SPEAR and raises the level to 10, and both come in.
  EXPECT_EQ(OpeningTactics(formations, LevelAllowing({SWORD, ARCHER}, 9)), (std::vector{0, 3, kNoTactic}));
  EXPECT_EQ(OpeningTactics(formations, LevelAllowing({SWORD, ARCHER, SPEAR}, 10)),
            (std::vector{0, 1, 2, 3, kNoTactic}));
  EXPECT_EQ(TacticsWith(formations, GIANT), (std::vector{3, kNoTactic}));
}

using AITablesTest = DataTest;

TEST_F(AITablesTest, OnlyASoundRemoteStrategyReplacesTheFormations) {
  AIFormationData& table = AITables::Instance()->formationData;
  const std::vector<AIFormation> shipped = table.listFormations;
  // More than the two remote formations below, so the two lists cannot be equal by chance.
  ASSERT_GE(shipped.size(), 3u);
  EXPECT_GT(AITables::Instance()->configData.GetAttackValue(2), 0);

  // What the first text parses to. The texts after it are malformed and must be refused whole,
  // leaving this list in place, so the first one has to stay first.
  const std::vector<AIFormation> remote{{{SWORD, 3}, {ARCHER, 2}}, {{GIANT, 1}}};
  for (const char* text :
       {"1_3,2_2 5_1", "1_3 ", "1_3  2_2", "1", "1_x", "1_-1", "6_1", "-1_1", "1_1,1_2", "1_2_3", "0_3,1_0"}) {
    AppConfig::Instance()->SetPvpStrategy(text);
    table.InitData();
    EXPECT_EQ(table.listFormations, remote) << text;
  }
  Relaunch();
  // The table is fetched anew, since the reference above was taken before the relaunch.
  EXPECT_EQ(AITables::Instance()->formationData.listFormations, shipped);
}

}  // namespace
}  // namespace sf
