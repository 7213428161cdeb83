/*
 * Checks the statuses that units can suffer and the abilities that their skins give. The fixture
 * opens one arena for the whole test; most tests then strike by calling Hit directly and compare
 * health, gold or looks before and after. Several also kill a unit and bring the same object back,
 * since whatever a status or skin changed must be undone by then. The two fixtures are one class
 * under two names.
 */
#include "battle/unit/hp_bar.h"
#include "engine/anim/skeleton.h"
#include "support/battle_test.h"
#include "units/status/statuses.h"

namespace sf {
namespace {

using enum UnitType;

class Statuses : public BattleTest {
 protected:
  Statuses() { StartArena(); }

  static UnitBase& Wearing(UnitSkin skin, bool isEnemy, UnitType type = SWORD) {
    UnitBase& unit = Put(type, isEnemy, 0, Field::kMiddleZ, skin);
    unit.state = UnitState::NONE;
    return unit;
  }
  // Sets the status directly, without a blow or its odds. Inflicting the same kind again is how
  // the tests refresh it.
  template <class Kind, class... Args>
  static void Inflict(UnitBase& unit, Args... args) {
    unit.Statuses().Set(std::make_shared<Kind>(args...));
  }
};
using SkinAbilities = Statuses;

TEST_F(Statuses, AStunHoldsPlaceAndPoseAndARefreshKeepsItsPhase) {
  UnitBase& unit = Put(SWORD, kPlayer, 0);
  // Lets the unit get going, so that the stun catches it in motion.
  Step(5);
  Inflict<STUN>(unit);
  Step();
  const auto pose = [&] { return std::pair(unit.X(), unit.GetSkeletonAnimation().TrackTime()); };
  const auto held = pose();
  RunFor(1.5f);
  Inflict<STUN>(unit);
  RunFor(2.4f);
  EXPECT_EQ(pose(), held);
  // The unit is still held 3.9 seconds after the first stun and free by 4.1. It is let go about
  // 2.5 seconds after the refresh, on a whole second counted from the first stun and not from the
  // second.
  RunFor(0.2f);
  EXPECT_NE(unit.X(), held.first);
}

TEST_F(Statuses, ABurnDealsHalfTheFirstBlowInFiveTicks) {
  UnitBase& unit = PutDummy(SPEAR, kEnemy, 0);
  Inflict<IGNITE>(unit, 100.0f);
  // Half of 100 is 50, and a fifth of that falls due at once; four more ticks of 10 follow within
  // the 6 seconds.
  EXPECT_FLOAT_EQ(unit.healthMax - unit.health, 10);
  RunFor(6);
  EXPECT_FLOAT_EQ(unit.healthMax - unit.health, 50);
  EXPECT_FALSE(unit.Statuses().IsContain(Status::IGNITE));
}

TEST_F(Statuses, PoisonWeakensAndFrostSlowsUntilTheyEndWhateverOverlaps) {
  UnitBase& unit = PutDummy(SWORD, kPlayer, 0);
  UnitBase& victim = PutDummy(SPEAR, kEnemy, 1);
  // Everything the two statuses touch, compared exactly in the end, so that a speed restored from
  // a slowed value would show.
  const auto state = [&] {
    return std::tuple(unit.WalkSpeed(), unit.attackSpeed, unit.damageMinimized, unit.GetSkeletonAnimation().Skins());
  };
  const auto healthy = state();
  Inflict<POISON>(unit);
  Inflict<FREEZE>(unit);
  victim.Hit(100, &unit, false);
  EXPECT_FLOAT_EQ(victim.healthMax - victim.health, 95);
  EXPECT_FLOAT_EQ(unit.WalkSpeed(), unit.walkSpeed / 2);

  // The booster's lock begins while the statuses run and is lifted after they have ended.
  // Unlocking must not bring back the slowed speed it found.
  unit.LockByFreezeBooster();
  RunFor(5.1f);
  unit.UnLockByFreezeBooster();
  EXPECT_EQ(state(), healthy);
}

TEST_F(SkinAbilities, ALethalIgnitingBlowKillsOnce) {
  UnitBase& torch = Wearing(UnitSkin::FIRE, kPlayer);
  PutDummy(SWORD, kEnemy, 3);
  for (int i = 0; i < 60; ++i) PutDummy(i % 2 ? SWORD : GIANT, kEnemy, 1).Hit(1e5f, &torch, false);
  // The bystander at 3 is the one left. A unit that died of the blow and again of the fire would
  // be counted off twice and make the number too low.
  EXPECT_EQ(Side(kEnemy).commander->TotalUnitNumber(), 1);

  // Nothing of the fire is left for the next life.
  RunFor(2.1f);
  // As many swordsmen as fell above, so that a burn left on a reused one would cost it health.
  for (int i = 0; i < 30; ++i) PutDummy(SWORD, kEnemy, 1);
  RunFor(2);
  for (const UnitBase* unit : Side(kEnemy).UnitsOf(SWORD)) EXPECT_EQ(unit->health, unit->healthMax);
}

TEST_F(SkinAbilities, OneBlowInTenInflictsExceptOnTheSetThatIsProof) {
  using enum UnitSkin;
  for (const auto& [set, status, proof] : {std::tuple{FIRE, Status::IGNITE, ICE},
                                           {ICE, Status::FREEZE, FIRE},
                                           {DIAMOND, Status::STUN, BONE},
                                           {LEAF, Status::POISON, STONE}}) {
    UnitBase& attacker = Wearing(set, kPlayer);
    for (const UnitSkin worn : {NONE, proof}) {
      UnitBase& victim = Wearing(worn, kEnemy);
      int inflicted = 0;
      for (int blow = 0; blow < 500; ++blow) {
        // A blow of 0 can still inflict and leaves the victim alive for all 500.
        victim.Hit(0, &attacker, false);
        inflicted += victim.Statuses().IsContain(status);
        // Cleared after each blow, so that one success is not counted again on the next.
        victim.Statuses().Clear();
      }
      // One in ten of 500 is 50. The spread of such a count is below 7, so a margin of 25 hardly
      // ever fails by chance; the proof set allows none at all.
      EXPECT_NEAR(inflicted, worn == proof ? 0 : 50, worn == proof ? 0 : 25) << NameOf(set);
    }
  }
}

TEST_F(SkinAbilities, LostTribePaysForKillsOnly) {
  UnitBase& hunter = Wearing(UnitSkin::LOSTTRIBE, kPlayer);
  UnitBase& miner = PutDummy(MINER, kEnemy, 1);
  const float before = Side(kPlayer).commander->Gold();
  // The first blow wounds, the second kills and the third meets a dead miner, yet there is a
  // single payment of 100.
  for (float blow : {1, 1000, 1000}) miner.Hit(blow, &hunter, false);
  EXPECT_EQ(Side(kPlayer).commander->Gold() - before, 100);
}

TEST_F(SkinAbilities, ChaosLegionDrinksFromItsOwnKindWhenBadlyHurt) {
  UnitBase& owner = Wearing(UnitSkin::CHAOSLEGION, kPlayer, SPEAR);
  // Half of the blow of 40 comes back as 20 health, but not from another kind and not at 31
  // percent of health.
  for (const auto& [share, victim, healed] : {std::tuple{0.25f, SPEAR, 20}, {0.25f, SWORD, 0}, {0.31f, SPEAR, 0}}) {
    owner.health = share * owner.healthMax;
    PutDummy(victim, kEnemy, 1).Hit(40, &owner, false);
    EXPECT_FLOAT_EQ(owner.health, share * owner.healthMax + healed);
  }
}

TEST_F(SkinAbilities, RisingTombRisesOnceRotsAndLeavesNoTrace) {
  UnitBase& unit = Wearing(UnitSkin::RISINGTOMB, kEnemy);
  const auto looks = [&] {
    return std::tuple(unit.animations.action, unit.animations.defendWalk, unit.HealthBar().scale,
                      unit.GetSkeletonAnimation().Skins());
  };
  const auto alive = looks();
  unit.Hit(1000, nullptr, false);
  RunFor(0.1f);
  // Read once a second from just after the lethal blow: full health for the first two readings,
  // then a quarter less each time until the unit dies for good.
  for (const float share : {1.0f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
    EXPECT_NEAR(unit.health / unit.healthMax, share, 0.001f);
    EXPECT_EQ(unit.live, share > 0);
    RunFor(1);
  }
  RunFor(1);
  ASSERT_EQ(&Wearing(UnitSkin::RISINGTOMB, kPlayer), &unit);
  EXPECT_EQ(looks(), alive);
  // The reused unit has its one rising again: it survives the first lethal blow and falls to the
  // second.
  for (const bool survives : {true, false}) {
    unit.Hit(1000, nullptr, false);
    EXPECT_EQ(unit.live, survives);
  }
}

TEST_F(SkinAbilities, JadeShieldsOnlyThePlayerAndNeverBeyondAllOfAHit) {
  // Puts a new unit on each call, so the value reflects what has been unlocked so far.
  const auto shield = [](bool isEnemy) { return Wearing(UnitSkin::JADEKINGDOM, isEnemy).receivedDamage; };
  EXPECT_EQ(shield(kPlayer), 0);
  for (UnitType type : {MINER, SWORD, ARCHER}) Tables().SKIN().Unlock(type, UnitSkin::JADEKINGDOM);
  EXPECT_FLOAT_EQ(shield(kPlayer), 0.55f);
  for (UnitType type : {SPEAR, MAGE, GIANT}) Tables().SKIN().Unlock(type, UnitSkin::JADEKINGDOM);
  // Far more than is needed to pass the whole of a hit, so the sum has to be capped at 1.
  CharacterData::Instance()->DataTechnology(TechnologyType::ReceivedTech).amount = 10;
  EXPECT_EQ(shield(kPlayer), 1);
  EXPECT_EQ(shield(kEnemy), 0);
}

}  // namespace
}  // namespace sf
