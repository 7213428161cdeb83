/*
 * Tests single units on an arena: whom they target, how hits, knocks and deaths work, where ranks
 * and miners stand, and what a unit keeps when its object is used for a new life. Changes are made
 * directly on the units and then given time with Step or RunFor, because targets, bars and corpses
 * are brought up to date as frames pass. Several waits are tied to durations, such as the two
 * seconds a corpse lies, and have to stay a little longer than these.
 */
#include "battle/field/gold_pile.h"
#include "battle/unit/hp_bar.h"
#include "engine/anim/skeleton.h"
#include "support/battle_test.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

using enum UnitType;
using enum GlobalOrder;

class UnitCoreTest : public BattleTest {
 protected:
  UnitCoreTest() { StartArena(); }

  static void ClearField() {
    for (bool isEnemy : {kPlayer, kEnemy}) {
      // Units are killed from a copy, since a death takes the unit out of the ranks being walked.
      for (UnitBase* unit : std::vector(Side(isEnemy).formation.Units())) unit->Kill(nullptr);
      // Clears what the last case left behind, so that it cannot sway the next choice of target.
      Side(isEnemy).engaged = {};
    }
  }
};

TEST_F(UnitCoreTest, TargetsAreChosenByWeightedDistanceWithinTheLeash) {
  constexpr int kNobody = -1;
  constexpr int kStatue = -2;
  const struct {
    const char* what;
    GlobalOrder order;
    // For a seeker at x 0 and z 5, a foe 2 deeper counts as 6 away and loses to one 5 ahead.
    std::vector<FieldPoint> foes;
    // An index into foes, or one of the negative constants above.
    int chosen;
  } kCases[]{{"depth counts three times", ATTACK, {{0, 7}, {5, 5}}, 1},
             {"of equals, the earlier", ATTACK, {{4, 6}, {4, 4}}, 0},
             {"the statue only when nobody is exposed", ATTACK, {{17.5f, 5}}, 0},
             {"the statue before those who hide behind it", ATTACK, {{19, 5}}, kStatue},
             {"a defender reaches a little past the middle", DEFEND, {{2.4f, 5}}, 0},
             {"but no farther", DEFEND, {{2.6f, 5}}, kNobody}};
  for (const auto& [what, order, places, chosen] : kCases) {
    ClearField();
    Order(kPlayer, order);
    std::vector<UnitBase*> foes;
    for (FieldPoint place : places) foes.push_back(&PutDummy(SWORD, kEnemy, place.x, place.z));
    UnitBase& seeker = Put(SPEAR, kPlayer, 0);
    // Keeps the seeker where it was put, so that the step does not change the distances of the
    // case.
    seeker.walkSpeed = 0;
    Step();
    // The two negative values must be sorted out before chosen is used as an index.
    const UnitBase* expected = chosen == kNobody ? nullptr : chosen == kStatue ? Side(kEnemy).goal : foes[chosen];
    EXPECT_EQ(seeker.target.Get(), expected) << what;
  }
}

TEST_F(UnitCoreTest, AHitIsCutByArmourAndWeaknessButNeverHeals) {
  UnitBase& attacker = PutDummy(SWORD, kPlayer, -1);
  UnitBase& victim = PutDummy(SPEAR, kEnemy, 0);
  victim.receivedDamage = 0.2f;
  attacker.damageMinimized = 0.05f;
  victim.Hit(100, &attacker, false);
  // The cuts multiply instead of adding up: 100 x 0.8 x 0.95 leaves 76, where a sum would leave
  // 75.
  EXPECT_FLOAT_EQ(victim.healthMax - victim.health, 76);

  // With 1.4 the factor would be -0.4 and the hit would give health back; it has to stop at zero,
  // so the loss stays at 76.
  victim.receivedDamage = 1.4f;
  victim.Hit(100, &attacker, false);
  EXPECT_FLOAT_EQ(victim.healthMax - victim.health, 76);

  EXPECT_TRUE(victim.HealthBar().IsShown());
  // A little longer than the bar is shown after a hit.
  RunFor(3.1f);
  EXPECT_FALSE(victim.HealthBar().IsShown());
  // A hidden bar rests, out of drawing's way, until the next hit wakes it.
  EXPECT_FALSE(victim.HealthBar().IsActive());
  victim.Hit(10, &attacker, false);
  Step();
  EXPECT_TRUE(victim.HealthBar().IsShown());
  EXPECT_TRUE(victim.HealthBar().IsActive());
}

TEST_F(UnitCoreTest, ABarThatIsAlwaysShownOutlastsTheHealthAndOthersHide) {
  for (const auto& [type, isKept] : {std::pair{SWORD, false}, {BOSS_SWORDMAN, true}}) {
    UnitBase& victim = PutDummy(type, kEnemy, 0);
    // Leaves the victim alive, so the first check is about time alone; the second hit takes the
    // rest of its health.
    victim.Hit(victim.healthMax * 0.6f, nullptr, false);
    RunFor(3.1f);
    EXPECT_EQ(victim.HealthBar().IsShown(), isKept) << NameOf(type);
    victim.Hit(victim.healthMax, nullptr, false);
    Step();
    // An ordinary bar does not come back for the deadly hit, while the boss's stays even when
    // empty.
    EXPECT_EQ(victim.HealthBar().IsShown(), isKept) << NameOf(type) << " at no health";
  }
}

TEST_F(UnitCoreTest, AKnockThrowsAUnitBackOnceAndItGetsUpAgain) {
  UnitBase& attacker = PutDummy(SWORD, kPlayer, -1);
  UnitBase& victim = Put(ARCHER, kEnemy, 0);
  victim.Hit(1, &attacker, true);
  RunFor(0.4f);
  // This knock lands while the unit is still being thrown and must not add to the throw, which
  // ends about 1.6 behind the start.
  victim.Hit(1, &attacker, true);
  ASSERT_TRUE(RunUntil([&] { return victim.state == UnitState::RECOVER; }, 0.5f));
  EXPECT_NEAR(victim.X(), 1.6f, 0.1f);
  EXPECT_NEAR(victim.Y(), 0, 0.01f);
  EXPECT_TRUE(RunUntil([&] { return victim.state == UnitState::FORMATION; }, 1));
}

TEST_F(UnitCoreTest, EveryDeathIsCountedExactlyOnce) {
  const AchivemenData& mission = *Achievement::Instance()->AchivemenData(TypeMisson::DailyKillSwordsmen);
  const Handle<UnitBase> drained = &PutDummy(SWORD, kEnemy, 0);
  UnitBase& overkilled = PutDummy(SWORD, kEnemy, 1);
  UnitBase& survivor = PutDummy(SWORD, kEnemy, 2);

  // Health that runs out without a hit has to count as a death too.
  drained->health = 0;
  // One unit is killed in three ways at once and may count just once, so the mission ends at 2
  // with the drained one.
  overkilled.SpawnDivinePunishment(0);
  overkilled.Hit(1e6f, nullptr, true);
  overkilled.Kill(nullptr);
  // 1.9 seconds fall just short of the two that a corpse lies; the next 0.3 go past them.
  RunFor(1.9f);
  EXPECT_TRUE(drained) << "the corpse lies for two seconds";
  RunFor(0.3f);
  EXPECT_FALSE(drained);
  EXPECT_EQ(mission.count, 2);
  EXPECT_EQ(Side(kEnemy).commander->Army().Number(SWORD), 1);
  EXPECT_EQ(Side(kEnemy).formation.Units(), std::vector{&survivor});
}

TEST_F(UnitCoreTest, AReusedUnitIsAStrangerToItsOldEnemiesAndToItsOldSelf) {
  UnitBase& hunter = PutDummy(SPEAR, kPlayer, -5);
  UnitBase& first = Put(SWORD, kEnemy, 0);
  hunter.target = &first;
  // Marks the old life with values that would show at once if they leaked into the new one.
  first.receivedDamage = first.damageMinimized = first.slowFactor = 0.5f;
  first.LockByFreezeBooster();
  first.Kill(&hunter, true);
  RunFor(2.2f);

  UnitBase& second = Put(SWORD, kPlayer, 0);
  // Everything after this depends on getting the same object back; with another one the checks
  // would prove nothing.
  ASSERT_EQ(&second, &first);
  // The target was the unit's old life. It must stay empty although the same object is alive
  // again, now on the hunter's own side.
  EXPECT_FALSE(hunter.target);
  EXPECT_EQ(second.receivedDamage, Tables().Character(SWORD).FinalRecievedDamage());
  EXPECT_EQ(second.damageMinimized, 0);
  // Equal speeds show that both the slowing and the freeze are gone.
  EXPECT_EQ(second.WalkSpeed(), second.walkSpeed);
  EXPECT_EQ(second.Facing(), 1);
}

TEST_F(UnitCoreTest, AReusedUnitWearsTheSkinsOfItsNewLifeAndStartsItsFigureAfresh) {
  const struct {
    const char* what;
    UnitSkin before;
    UnitSkin after;
    bool dressedUp;
  } kCases[]{{"the same set", UnitSkin::NONE, UnitSkin::NONE, false},
             {"the same set, after a skin was put on", UnitSkin::NONE, UnitSkin::NONE, true},
             {"another set on the same figure", UnitSkin::NONE, UnitSkin::GOLD, false},
             {"a set on another figure", UnitSkin::GOLD, UnitSkin::LOSTTRIBE, false}};
  for (const auto& [what, before, after, dressedUp] : kCases) {
    UnitBase& first = Put(SWORD, kPlayer, 0, Field::kMiddleZ, before);
    // A skin put on in mid-life is not part of the set the unit was created with, so comparing
    // sets alone would miss it.
    if (dressedUp) first.SetSkin(true, "Skins/GOLD/SWORD");
    first.Kill(nullptr);
    RunFor(2.2f);

    UnitBase& second = Put(SWORD, kPlayer, 0, Field::kMiddleZ, after);
    ASSERT_EQ(&second, &first) << what;
    const Skeleton& figure = second.GetSkeletonAnimation();
    // The last case changes the figure itself, so new skins on the old skeleton would not be
    // enough.
    EXPECT_EQ(figure.DataName(), SkeletonOf(after)) << what;
    EXPECT_EQ(figure.Skins(), SkinMixOf(after, SWORD)) << what;
    EXPECT_EQ(figure.CurrentAnimation(), second.animations.standing) << what;
    EXPECT_EQ(figure.TrackTime(), 0) << what;
    second.Kill(nullptr);
    // Waits for the corpse to go, so that the next case can start from a free object.
    RunFor(2.2f);
  }
}

TEST_F(UnitCoreTest, ACallForReinforcementsRegroupsThePlayersLivingUnitsAndNoOthers) {
  UnitBase& foe = PutDummy(SWORD, kEnemy, 0);
  UnitBase& ours = PutDummy(SPEAR, kPlayer, -1);
  UnitBase& theirs = PutDummy(SPEAR, kEnemy, 1);
  UnitBase& fallen = PutDummy(SWORD, kPlayer, -2);
  fallen.Kill(nullptr);
  ASSERT_FALSE(Side(kPlayer).baseArchers.empty());
  UnitBase& guard = *Side(kPlayer).baseArchers.front();
  for (UnitBase* unit : {&ours, &theirs, &guard}) {
    // All three are put in the middle of an attack, so that a change of state can be told from
    // standing idle. The base archer is included because it is the player's unit too.
    unit->state = UnitState::ATTACK;
    unit->target = unit == &theirs ? &ours : &foe;
  }

  BattleEvents().EvtCallReinforce();
  for (const UnitBase* unit : {&ours, &guard}) {
    EXPECT_EQ(unit->state, UnitState::FORMATION) << NameOf(unit->type);
    EXPECT_FALSE(unit->target) << NameOf(unit->type);
  }
  // The enemy's unit keeps both its state and its target, and the dead one is not called back to
  // life.
  EXPECT_EQ(theirs.state, UnitState::ATTACK);
  EXPECT_EQ(theirs.target.Get(), &ours);
  EXPECT_EQ(fallen.state, UnitState::DEAD);
}

TEST_F(UnitCoreTest, UnitsRetreatToTheEdgeAndComeBack) {
  UnitBase& archer = Put(ARCHER, kPlayer, -10);
  Order(kPlayer, RETREAT);
  RunFor(15);
  // An exact match, as the unit stops on the edge itself and not somewhere near it.
  EXPECT_EQ(archer.X(), -Field::MAX_X);
  Order(kPlayer, DEFEND);
  RunFor(15);
  EXPECT_NEAR(archer.X(), -9.5f, 0.01f);
  // It walked back to the left and must turn to the foe again once it has returned.
  EXPECT_EQ(archer.Facing(), 1);
}

TEST_F(UnitCoreTest, RanksAreOrderedByKindAndCloseUp) {
  std::vector<UnitBase*> swordsmen;
  for (int i = 0; i < 6; ++i) swordsmen.push_back(&PutDummy(SWORD, kPlayer, -10));
  // The giant comes last but is expected ahead of the swordsmen, so places go by kind and not by
  // arrival.
  UnitBase& giant = PutDummy(GIANT, kPlayer, -10);
  Formation& ranks = Side(kPlayer).formation;
  ranks.FollowOrder(ATTACK);
  const auto expectAt = [&](const UnitBase& unit, GlobalOrder army, GlobalOrder kind, FieldPoint place) {
    // The kind's own order is given beside the army's. A kind told to defend gets the same place,
    // x -12.2, whether the army attacks or retreats.
    const FieldPoint point = ranks.GetPositionUnderOrders(unit, army, kind);
    EXPECT_NEAR(point.x, place.x, 1e-4);
    EXPECT_EQ(point.z, place.z);
  };
  expectAt(giant, ATTACK, ATTACK, {16.2f, 5});
  expectAt(*swordsmen[3], ATTACK, ATTACK, {15.3f, 3});
  expectAt(*swordsmen[5], ATTACK, ATTACK, {14.8f, 5});
  expectAt(*swordsmen[3], ATTACK, DEFEND, {-12.2f, 3});
  expectAt(*swordsmen[3], RETREAT, DEFEND, {-12.2f, 3});

  // Without the giant the swordsmen move up: the same defender goes from -12.2 to -11.5.
  giant.Kill(nullptr);
  ranks.FollowOrder(DEFEND);
  expectAt(*swordsmen[3], DEFEND, DEFEND, {-11.5f, 3});
  expectAt(*swordsmen[3], DEFEND, ATTACK, {17, 3});
  expectAt(*swordsmen[3], RETREAT, ATTACK, {24, 3});
}

TEST_F(UnitCoreTest, APileServesTwoMinersAndTheRestWaitOutside) {
  GoldPile pile({-10, 2});
  std::vector<UnitBase*> miners;
  for (int i = 0; i < 4; ++i) pile.MinerEnqueue(miners.emplace_back(&Put(MINER, kPlayer, -20)));
  EXPECT_EQ(pile.GetQueueNumber(), 4);
  EXPECT_FALSE(pile.CanIMineNow(miners[2]));
  // The pile is at -10 and a miner at work stands 0.8 to its side, so the first is at -10.8.
  EXPECT_FLOAT_EQ(pile.GetQueuePosition(miners[0]).x, -10.8f);
  EXPECT_FLOAT_EQ(pile.GetQueuePosition(miners[3]).x, -12);

  // Frees the place on the other side. The third miner takes it at -9.2, and the fourth moves up
  // from -12 to -11.6 but still waits.
  pile.MinerDequeue(miners[1]);
  EXPECT_FLOAT_EQ(pile.GetQueuePosition(miners[2]).x, -9.2f);
  EXPECT_FLOAT_EQ(pile.GetQueuePosition(miners[3]).x, -11.6f);
  EXPECT_EQ(pile.GetQueueNumber(), 3);
}

}  // namespace
}  // namespace sf
