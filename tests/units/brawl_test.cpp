/*
 * Fights a random battle between two sides topped up to 25 units and then checks that the scene
 * tree has stopped growing. One lambda drives the fight second by second, refilling the ranks
 * before time advances; the other counts nodes, first after 240 seconds and again 120 seconds
 * later.
 */
#include "engine/core/random.h"
#include "support/battle_test.h"
#include "units/boosters/booster_manager.h"

namespace sf {
namespace {

using enum UnitType;
using Brawl = BattleTest;

// Mostly for the sanitizers: every kind, skin and booster meets every other.
TEST_F(Brawl, OfAllKindsSkinsAndBoostersStaysSoundAndStopsAllocating) {
  StartArena();
  for (bool isEnemy : {kPlayer, kEnemy}) Order(isEnemy, GlobalOrder::ATTACK);
  const auto fight = [&](int seconds) {
    for (int second = 0; second < seconds; ++second) {
      for (bool isEnemy : {kPlayer, kEnemy}) {
        Side(isEnemy).goal->ActiveStatueDefense(100);
        while (Side(isEnemy).units.size() < 25) {
          const UnitType type = Random::Pick(std::array{MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, MINION, BOSS_ARCHER});
          Put(type, isEnemy, Field::OwnHalf(isEnemy, 8), Random::Range(2.0f, 8.0f), Random::Pick(AllOf<UnitSkin>()));
        }
        // Miners keep out of the fight, and would fill the ranks in the end.
        if (UnitBase* miner = Side(isEnemy).FirstOf(MINER); miner && second % 5 == 0) miner->Hit(1000, nullptr, true);
      }
      if (second % 3 == 0) BoosterManager::Instance()->Use(Random::Pick(AllOf<PowerupName>()), 5);
      RunFor(1);
      for (const UnitBase* unit : Scene().FindAll<UnitBase>()) {
        // One NaN or infinity among the three makes the sum non-finite, so a single check covers
        // them.
        ASSERT_TRUE(std::isfinite(unit->X() + unit->Z() + unit->health)) << NameOf(unit->type);
      }
    }
  };
  const auto nodes = [&] { return engine.Root().FindAll<Node>().size(); };
  fight(240);
  const size_t warmedUp = nodes();
  fight(120);
  EXPECT_FALSE(Battle().IsOver());
  // Growth of less than a fifth passes: 1000 nodes after warming up allow 1199 at the end.
  EXPECT_LT(nodes(), warmedUp * 1.2);
}

}  // namespace
}  // namespace sf
