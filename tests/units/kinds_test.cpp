/*
 * Checks how the kinds of unit fight and work: rates of attack, damage factors, choice of target,
 * special blows, projectiles, mining, levels and reuse. A test opens an arena, puts units on the
 * field, advances simulated time and reads the outcome from health, position, state or gold. Many
 * use a fall in health as their signal, so that a measurement starts or ends exactly on a blow.
 * Several expectations are computed from the unit's own data, so they follow the character table
 * when it is tuned.
 */
#include "battle/field/gold_pile.h"
#include "engine/anim/skeleton.h"
#include "support/battle_test.h"
#include "units/boosters/booster_manager.h"
#include "units/projectiles/arrow.h"
#include "units/projectiles/magic_missile.h"

namespace sf {
namespace {

using enum UnitType;

class Kinds : public BattleTest {
 protected:
  /// A target that outlasts any test.
  static UnitBase& PutSack(UnitType type, bool isEnemy, float x, float z = Field::kMiddleZ) {
    UnitBase& unit = PutDummy(type, isEnemy, x, z);
    unit.health = unit.healthMax = 100000;
    return unit;
  }
  static float Lost(const UnitBase& unit) { return unit.healthMax - unit.health; }
  // Health is read when the call begins, so calls in a row wait for successive blows. The result
  // is false if nothing lands in time.
  bool RunUntilHurt(const UnitBase& unit, float seconds = 10) {
    const float before = unit.health;
    return RunUntil([&] { return unit.health < before; }, seconds);
  }
  // Replaces the piles of the battle. Their order here is the order in which the tests read the
  // queues.
  static void LayPiles(std::initializer_list<float> places) {
    Battle().goldPiles.clear();
    for (float x : places) Battle().goldPiles.push_back(Scene().Add<GoldPile>(FieldPoint{x, 2}));
  }
  // Takes the player's statue off the timer event, so that a change in gold can be put down to the
  // miners. The statue belongs to the current arena, so the arena has to be started first.
  static void StopIncome() { GlobalSetting::Instance()->EvtCounttime.Disconnect(Side(kPlayer).goal); }
};

TEST_F(Kinds, EachStrikesAtTheRateOfItsAnimation) {
  const std::pair<UnitType, float> kSecondsPerBlow[]{
      {SWORD, 1},   {MINION, 1}, {SPEAR, 1.2f},          {ARCHER, 1.44f},
      {MAGE, 1.6f}, {GIANT, 2},  {BOSS_SWORDMAN, 1.48f}, {BOSS_ARCHER, 1.44f}};
  for (const auto& [type, seconds] : kSecondsPerBlow) {
    SCOPED_TRACE(NameOf(type));
    StartArena();
    // This value is the mage's limit of minions, and zero keeps summoning out of the rhythm being
    // measured.
    CharacterData::Instance()->Characters[ToInt(MAGE)].value_1 = {0};
    const UnitBase& sack = PutSack(GIANT, kPlayer, 0);
    Put(type, kEnemy, 3);
    // The first may be a charge.
    ASSERT_TRUE(RunUntilHurt(sack) && RunUntilHurt(sack));
    // The clock starts on one blow and stops on the next, which leaves out the walk to the sack.
    const double first = Time::Now();
    ASSERT_TRUE(RunUntilHurt(sack));
    EXPECT_NEAR(Time::Now() - first, seconds, 0.07);
  }
}

TEST_F(Kinds, RageDoublesTheWholeSwing) {
  StartArena();
  BoosterManager::Instance()->wasUseSwordmanRage = true;
  const UnitBase& sack = PutSack(GIANT, kEnemy, 0);
  const UnitBase& swordman = Put(SWORD, kPlayer, -2);
  RunUntilHurt(sack);
  RunFor(5.1f);
  // At half a second a blow, 5.1 seconds add ten blows to the first one, 11 in all; the tolerance
  // admits 10 or 11. At the plain rate of one a second there would be about 6.
  EXPECT_NEAR(Lost(sack) / swordman.damage, 10.5f, 0.6f);
}

TEST_F(Kinds, HitsAreWeighedByWhoTakesThem) {
  struct Case {
    UnitType attacker, victim;
    float lost;
    bool isThrown;
  };
  StartArena();
  // With a hit of 10, a loss of 20 means a factor of 2, a loss of 5 a half and a loss of 7 a
  // factor of 0.7. Every hit asks for a throw, yet just two of the pairs expect one.
  for (const Case& c : {Case{SWORD, MAGE, 20, false}, Case{ARCHER, SPEAR, 5, true}, Case{SPEAR, GIANT, 20, false},
                        Case{GIANT, MINION, 20, true}, Case{SWORD, BOSS_SWORDMAN, 7, false}}) {
    SCOPED_TRACE(NameOf(c.victim));
    UnitBase& victim = PutDummy(c.victim, kEnemy, 1);
    victim.Hit(10, &PutDummy(c.attacker, kPlayer, 0), true);
    EXPECT_NEAR(Lost(victim), c.lost, 0.01f);
    EXPECT_EQ(victim.state == UnitState::DISABLED, c.isThrown);
  }
}

TEST_F(Kinds, FavouritesAreTakenOverNearerTargetsOnlyWithinReach) {
  struct Case {
    UnitType hunter, favourite;
    // How many times his own attack range the hunter looks for his favourite. A swordsman with a
    // range of 1 would prefer a mage up to 4 away, so one at 3.8 is taken and one at 4.2 is passed
    // over.
    float reaches;
  };
  for (const Case& c :
       {Case{SWORD, MAGE, 4}, Case{ARCHER, SWORD, 1}, Case{ARCHER, GIANT, 1}, Case{BOSS_ARCHER, GIANT, 1}}) {
    for (const float share : {0.95f, 1.05f}) {
      StartArena();
      UnitBase& hunter = Put(c.hunter, kPlayer, -8);
      UnitBase& near = PutDummy(SPEAR, kEnemy, -6);
      UnitBase& favourite = PutDummy(c.favourite, kEnemy, -8 + share * c.reaches * hunter.attackRange);
      // A single step lets the hunter choose before walking changes the distances.
      Step();
      EXPECT_EQ(hunter.target, share < 1 ? &favourite : &near) << NameOf(c.hunter) << " at " << share;
    }
  }
}

TEST_F(Kinds, ASpearmanOpensWithABashThatThrowsBack) {
  StartArena();
  const UnitBase& sack = PutSack(SWORD, kEnemy, 0);
  Put(SPEAR, kPlayer, -1);
  ASSERT_TRUE(RunUntilHurt(sack));
  EXPECT_EQ(sack.state, UnitState::DISABLED);
  // The sack survives the bash, so the same target shows that the next blow is a plain one.
  ASSERT_TRUE(RunUntilHurt(sack));
  EXPECT_NE(sack.state, UnitState::DISABLED);
}

TEST_F(Kinds, AreaBlowsKillTheirFullNumberThoughTheListShrinksUnderThem) {
  // The boss's target falls to a blow of its own, before the cleave.
  for (const auto& [type, kills] : {std::pair{GIANT, 5}, {MAGE, 3}, {BOSS_SWORDMAN, 1 + 4}}) {
    StartArena();
    for (int i = 0; i < 7; ++i) PutDummy(SWORD, kPlayer, 0).health = 1;
    Put(type, kEnemy, 1.5f);
    // The wait ends on the first step in which somebody falls. Later blows would add their own
    // dead and hide a wrong number.
    RunUntil([] { return Side(kPlayer).UnitsOf(SWORD).size() < 7; }, 5);
    EXPECT_EQ(7 - Side(kPlayer).UnitsOf(SWORD).size(), kills) << NameOf(type);
  }
}

TEST_F(Kinds, ARockSmashComesOnItsBlowEvenIfTheTargetIsGone) {
  StartArena();
  const UnitBase& sack = PutSack(MAGE, kEnemy, 0);
  UnitBase& giant = Put(GIANT, kPlayer, -2);
  // The smash is the last of value_1[0] blows. With a value of 4, three plain blows come first and
  // the fourth does value_2[0] times the damage.
  const int plainBlows = static_cast<int>(giant.baseData.value_1[0]) - 1;
  ASSERT_GT(plainBlows, 0);
  for (int blow = 0; blow < plainBlows; ++blow) RunUntilHurt(sack);
  // A giant strikes every 2 seconds, so after 1.2 the smash is still to land when the target is
  // taken away.
  RunFor(1.2f);
  giant.target = nullptr;
  RunUntilHurt(sack);
  EXPECT_NEAR(Lost(sack), giant.damage * (plainBlows + giant.baseData.value_2[0]), 0.1f);
}

TEST_F(Kinds, ABossGiantHoldsHisPostWithoutHoldingUpTheOtherGiants) {
  StartArena();
  const UnitBase& boss = *Battle().Place(GIANT, {.x = 11, .z = 3, .isEnemy = true, .isBoss = true});
  const UnitBase& sack = PutSack(MAGE, kPlayer, 4.9f);
  Put(GIANT, kEnemy, 9);
  EXPECT_TRUE(RunUntilHurt(sack));
  // Placed at 11, the boss has moved away from the sack at 4.9 instead of towards it.
  EXPECT_GT(boss.X(), 12);
}

TEST_F(Kinds, OnlyABossGiantOrSwordsmanWinsByDyingAndNeverAfterAResult) {
  for (const auto& [type, isBoss, wins] : {std::tuple{GIANT, true, true},
                                           {GIANT, false, false},
                                           {BOSS_SWORDMAN, false, true},
                                           {BOSS_ARCHER, false, false}}) {
    for (const bool isLost : {false, true}) {
      StartArena();
      UnitBase& unit = *Battle().Place(type, {.z = 3, .isEnemy = true, .isBoss = isBoss});
      // The loss is declared before the death, so a boss that falls afterwards must not turn it
      // into a win.
      if (isLost) Battle().Lose();
      unit.Hit(1e6f, nullptr, true);
      EXPECT_EQ(Battle().gameResult, isLost ? GameResult::LOSE : wins ? GameResult::WIN : GameResult::NONE);
    }
  }
}

TEST_F(Kinds, AMageKeepsUpHisNumberOfMinions) {
  StartArena();
  const UnitBase& mage = Put(MAGE, kPlayer, -9);
  const auto limit = static_cast<size_t>(mage.baseData.value_1[0]);
  const float cooldown = mage.baseData.value_2[0];
  ASSERT_GT(limit, 1);
  const auto minions = [] { return Side(kPlayer).UnitsOf(MINION); };
  // The first comes half a cooldown and a second of summoning after the mage arrives.
  RunFor(cooldown / 2 + 0.9f);
  EXPECT_EQ(minions().size(), 0);
  RunFor(0.2f);
  ASSERT_EQ(minions().size(), 1);
  // Thrown out of its rising, it still gets going.
  UnitBase& first = *minions().front();
  first.Hit(0, nullptr, true);
  // Long enough for one summoning per cooldown up to the limit, with time to spare in which a
  // minion too many would show.
  RunFor(cooldown * static_cast<float>(limit) + 5);
  EXPECT_EQ(minions().size(), limit);
  EXPECT_NEAR(first.X(), -9, 0.5f);

  first.Kill(nullptr);
  // With the ranks full the cooldown has already run out, so a replacement takes just the second
  // of summoning.
  RunFor(1.1f);
  EXPECT_EQ(minions().size(), limit);
}

TEST_F(Kinds, AnArrowArcsHomesAndIsSpentOnce) {
  StartArena();
  UnitBase& archer = PutDummy(ARCHER, kPlayer, -5);
  UnitBase& victim = PutDummy(SWORD, kEnemy, 5);
  victim.health = 1;
  const Handle<Arrow> arrow = Arrow::Loose(archer, victim);
  RunUntil([&] { return arrow->X() >= 0; }, 1);
  // At 0 the arrow is halfway between -5 and 5, where its arc should stand at about 2.7.
  EXPECT_NEAR(arrow->Y(), 0.7f + 2, 0.15f);

  // It outlives its archer, and a target that leaps away does not drive it into the ground.
  archer.Kill(nullptr);
  archer.Despawn();
  // The victim lands behind the arrow, which has to turn round to reach it.
  victim.SetPosition(-8, 0, victim.Z());
  Step();
  EXPECT_GT(arrow->Y(), 0);
  EXPECT_TRUE(RunUntil([&] { return !arrow; }, 1));
  EXPECT_FALSE(victim.live);

  Step();
  UnitBase& sack = PutSack(SWORD, kEnemy, 0);
  UnitBase& next = PutDummy(ARCHER, kPlayer, 0);
  // Both arrows are loosed with no distance to cover. They must be two different objects, and a
  // loss of exactly two blows shows that neither hits twice.
  EXPECT_NE(Arrow::Loose(next, sack), Arrow::Loose(next, sack));
  Step(2);
  EXPECT_NEAR(Lost(sack), 2 * next.damage, 0.1f);
}

TEST_F(Kinds, ProjectilesMissATargetThatIsThrownBack) {
  StartArena();
  UnitBase& shooter = PutDummy(MAGE, kPlayer, -3);
  UnitBase& sack = PutSack(SWORD, kEnemy, 0);
  const Handle<Node> arrow = Arrow::Loose(shooter, sack);
  const Handle<Node> missile = MagicMissile::Cast(shooter, sack, 5);
  // The throw itself costs no health, so a loss at the end could come only from a projectile. Both
  // must also be gone by then, not still in flight.
  sack.Hit(0, &shooter, true);
  RunFor(0.7f);
  EXPECT_FALSE(arrow || missile);
  EXPECT_EQ(Lost(sack), 0);
}

TEST_F(Kinds, MinersQueueAtTheLeastBusyPileAndPayOnArrival) {
  StartArena();
  StopIncome();
  LayPiles({});
  const UnitBase& first = Put(MINER, kPlayer, -9);
  RunFor(1);
  EXPECT_EQ(first.X(), -9) << "without a pile he waits";

  LayPiles({-4, -10, 6});
  const auto queues = [] {
    std::vector<int> lengths;
    for (const GoldPile* pile : Battle().goldPiles) lengths.push_back(pile->GetQueueNumber());
    return lengths;
  };
  Step();
  // The miner at -9 takes the pile at -10, which is the nearest.
  EXPECT_EQ(queues(), (std::vector{0, 1, 0}));
  for (int i = 0; i < 4; ++i) Put(MINER, kPlayer, -14);
  Step();
  // Four more share themselves between the two piles on the left. The pile at 6 stays empty
  // although its queue is the shortest, so length alone does not decide.
  EXPECT_EQ(queues(), (std::vector{2, 3, 0}));
  Side(kPlayer).UnitsOf(MINER)[1]->Kill(nullptr);
  // There is no step after the kill: a dead miner has to give up his place at once, or the others
  // would go on avoiding a queue that is not there.
  EXPECT_EQ(queues(), (std::vector{1, 3, 0}));

  const Commander& player = *Side(kPlayer).commander;
  const float before = player.Gold();
  ASSERT_TRUE(RunUntil([&] { return player.Gold() > before; }, 30));
  EXPECT_EQ(player.Gold() - before, 100);
  // The check comes on the step of the payment, so it also fixes the place where the gold is
  // handed over.
  EXPECT_EQ(first.X(), -19);
}

TEST_F(Kinds, ARetreatingMinerTakesHisHalfFullBagHomeAndComesBack) {
  StartArena();
  StopIncome();
  LayPiles({-10});
  const UnitBase& miner = Put(MINER, kPlayer, -10.8f, 2);
  const float before = Side(kPlayer).commander->Gold();
  RunFor(3);
  Order(kPlayer, GlobalOrder::RETREAT);
  RunFor(11);
  EXPECT_EQ(Battle().goldPiles[0]->GetQueueNumber(), 0);
  // A miner's damage is what he digs in a second, so three seconds at the pile are worth three
  // times that, though the bag is not full. The tolerance covers the steps around the start and
  // the order.
  EXPECT_NEAR(Side(kPlayer).commander->Gold() - before, 3 * miner.damage, 1.5f);
  Order(kPlayer, GlobalOrder::DEFEND);
  RunFor(11);
  EXPECT_EQ(miner.GetSkeletonAnimation().CurrentAnimation(), "Miner/mine");
}

TEST_F(Kinds, StatueArchersComeForwardToShootEvenAfterBeingHiddenMidShot) {
  StartArena();
  UnitBase& guard = *Side(kPlayer).baseArchers[3];
  Goal& statue = *Side(kPlayer).goal;
  statue.health = statue.healthMax / 2;
  RunFor(4);
  EXPECT_FLOAT_EQ(guard.X(), -23 + 0.2f * guard.Z());
  PutSack(SWORD, kEnemy, -14);
  ASSERT_TRUE(RunUntil([&] { return guard.state == UnitState::ATTACKING; }, 3));
  // The guard has stepped 2.25 forward from his post at -23, with the same slant by depth.
  EXPECT_FLOAT_EQ(guard.X(), -20.75f + 0.2f * guard.Z());

  const float plain = guard.damage;
  guard.MultiplyATKDamage(2, 3);
  guard.MultiplyATKDamage(2, 3);
  // The second doubling overlaps the first and must not stack to four times the damage.
  EXPECT_EQ(guard.damage, 2 * plain);
  statue.health = statue.healthMax;
  RunFor(3.1f);
  ASSERT_FALSE(guard.IsActive());
  // The boost lasts 3 seconds and has to run out even though the guard was hidden in the meantime.
  EXPECT_EQ(guard.damage, plain);

  statue.health = statue.healthMax / 2;
  EXPECT_TRUE(RunUntil([&] { return guard.state == UnitState::ATTACK; }, 3));
}

TEST_F(Kinds, EnemiesTakeTheirLevelFromTheRightList) {
  StartArena([](Level& level) {
    level.enemyUnits = {{SPEAR, 3}, {MINER, 2}};
    level.reinforcements = {{SPEAR, 1, 7}};
  });
  const auto levelOf = [](UnitType type, SpawnOrder order) {
    order.isEnemy = true;
    const UnitBase& unit = *Battle().Place(type, order);
    // Reads the level back from health, to which each level adds a tenth: 1.3 times the base gives
    // 3. Rounding takes out the float error.
    return std::lround(10 * (unit.healthMax / unit.baseData.heath - 1));
  };
  EXPECT_EQ(levelOf(SPEAR, {}), 3);
  EXPECT_EQ(levelOf(SPEAR, {.isReinforce = true}), 7);
  // An explicit level overrides the list for a reinforcement, while the miner below is no
  // reinforcement and keeps the 2 of his list.
  EXPECT_EQ(levelOf(SPEAR, {.isReinforce = true, .level = 9}), 9);
  EXPECT_EQ(levelOf(MINER, {.level = 9}), 2);
  Profile().SetLevel(16);
  // A boss ignores both the lists and the level asked for.
  EXPECT_EQ(levelOf(GIANT, {.isBoss = true, .level = 9}), 60);

  StartBattle(PLAYER_STATUS::PLAYING_PVP);
  Tables().pvpOpponentData->unitConquerSkinDictionary[SPEAR] = UnitSkin::ICE;
  EXPECT_EQ(Battle().SpawnUnit(SPEAR, kEnemy)->unitSkin, UnitSkin::ICE);
  // Gold wins over the skin that the opponent has chosen for the kind.
  EXPECT_EQ(Battle().SpawnGoldenUnit(SPEAR, kEnemy, true)->unitSkin, UnitSkin::GOLD);
}

TEST_F(Kinds, ABoosterDoesNotFollowAUnitIntoItsNextLife) {
  StartArena();
  UnitBase& archer = PutDummy(ARCHER, kPlayer, 0);
  UnitBase& spearman = PutDummy(SPEAR, kPlayer, 0);
  // Both boosters are set for 60 seconds, so they would still be running in the next life if death
  // did not end them.
  archer.ArcherRain(60);
  spearman.ChangeBlockDamagePercent(50, 60);
  spearman.Hit(10, nullptr, false);
  EXPECT_EQ(Lost(spearman), 5);
  archer.Kill(nullptr);
  spearman.Kill(nullptr);
  RunFor(2.1f);

  // The same address proves that the old object is in use again; with a new one the test would
  // show nothing.
  ASSERT_EQ(&PutDummy(SPEAR, kPlayer, 0), &spearman);
  ASSERT_EQ(&Put(ARCHER, kEnemy, 5), &archer);
  RunUntilHurt(spearman);
  // One plain arrow at full strength: neither the old block nor the old rain has any part in it.
  EXPECT_FLOAT_EQ(Lost(spearman), archer.damage * archer.baseData.CounterFactor(SPEAR));
}

}  // namespace
}  // namespace sf
