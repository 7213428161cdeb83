/*
 * Runs whole battles with random arrivals on both sides and checks what must hold throughout.
 * Fight steps the battle frame by frame and hands control to the caller's checks after each frame
 * and each second. The tests use it to compare tallies, ranks and unit lists, and to show that
 * drawing does not change the course of a battle; another lets a strong army win the first level.
 */
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "support/battle_test.h"

namespace sf {
namespace {

using enum UnitType;

class LongFightTest : public BattleTest {
 public:
  /// A real level against its own commander, with the player's side sending whatever chance picks.
  void Fight(int seconds, const Action& eachSecond, const Action& eachFrame = {}) {
    StartStory(12);
    Order(kPlayer, GlobalOrder::ATTACK);
    // A battle that ends early stops the loop, so eachSecond may run fewer times than asked.
    for (int second = 0; second < seconds && !Battle().IsOver(); ++second) {
      // The player gets a unit at seconds 0, 3, 6 and the enemy at 0, 4, 8, so the balance keeps
      // shifting.
      if (second % 3 == 0) Battle().SpawnUnit(Random::Pick(kTrainableTypes), kPlayer);
      if (second % 4 == 0) Battle().SpawnUnit(Random::Pick(kFighterTypes), kEnemy);
      for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
        Step();
        if (eachFrame) eachFrame();
      }
      eachSecond();
    }
  }

  // Gives the fixture a body of its own, so that it is not abstract and can be created as a plain
  // object, as the determinism test does.
  void TestBody() override {}
};

TEST_F(LongFightTest, CountsRanksAndListsAgreeThroughout) {
  Fight(240, [] {
    for (bool isEnemy : {kPlayer, kEnemy}) {
      const UnitManager& side = Side(isEnemy);
      for (UnitType type : {MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, MINION}) {
        ASSERT_EQ(side.commander->Army().Number(type), std::ssize(side.UnitsOf(type))) << NameOf(type);
      }
      std::vector<UnitBase*> fighters = side.units;
      // Kinds up to MINER in the enum have no place in the ranks. What remains must match the
      // formation in order as well as in content.
      std::erase_if(fighters, [](const UnitBase* unit) { return unit->type <= MINER; });
      ASSERT_EQ(side.formation.Units(), fighters);
      for (const UnitBase* unit : fighters) ASSERT_TRUE(unit->IsStanding() && unit->IsEnemy() == isEnemy);
    }
  });
  // Guards against a quiet run, in which the checks above would prove little.
  EXPECT_GT(PlayerControl::Instance()->Record().dead[SWORD], 0) << "there was a fight";
}

TEST_F(LongFightTest, AStrongArmyTakesTheFirstLevel) {
  StartStory(0);
  for (int i = 0; i < 20; ++i) Battle().SpawnUnit(SWORD, kPlayer);
  Order(kPlayer, GlobalOrder::ATTACK);
  RunUntil([] { return Battle().IsOver(); }, 180);
  EXPECT_EQ(Battle().gameResult, GameResult::WIN);
  // Leaves the survivors time to go over to cheering.
  RunFor(3);
  for (const UnitBase* unit : Side(kPlayer).formation.Units()) EXPECT_EQ(unit->state, UnitState::CHEER);
}

TEST(Determinism, TheSameSeedGivesTheSameBattleDrawnOrNot) {
  const auto record = [](bool isDrawn) {
    LongFightTest launch;
    // Declared after the launch, so the renderer is destroyed before the battle it draws.
    std::optional<Renderer> renderer;
    if (isDrawn) renderer.emplace();
    std::vector<float> history;
    // Every frame is drawn, as in a window, so that posing has every chance to steer the battle.
    launch.Fight(
        60,
        [&] {
          for (bool isEnemy : {false, true}) {
            for (const UnitBase* unit : Battle().Side(isEnemy).units) {
              // Positions and health are compared exactly, so even a rounding difference between
              // the two runs shows up.
              history.insert(history.end(), {unit->X(), unit->Z(), unit->health});
            }
          }
        },
        [&] {
          if (renderer) renderer->BuildFrame();
        });
    return history;
  };
  EXPECT_EQ(record(false), record(true));
}

}  // namespace
}  // namespace sf
