/*
 * Uses boosters in a simulated battle and judges them by what they do to gold, health, damage and
 * speed. Timed boosters are measured by one probe before, during and after their period, and the
 * result is compared as a ratio. The other tests cover summons, heals, strikes, overlapping
 * freezes, reused units, the player's bar and the opponent's own boosters. StartArena comes first
 * in each of them, because the manager, the commander and the units are all looked up in the
 * running battle.
 */
#include "engine/ui/label.h"
#include "support/battle_test.h"
#include "units/boosters/booster_controler.h"
#include "units/boosters/booster_manager.h"
#include "units/effects/floating_numbers.h"
#include "units/effects/skeleton_effects.h"

namespace sf {
namespace {

using enum PowerupName;
using enum UnitType;

class Boosters : public BattleTest {
 protected:
  static BoosterManager& Manager() { return *BoosterManager::Instance(); }
  static Commander& Purse() { return *Side(kPlayer).commander; }

  // Gives far more health than these fights take away, so the dummy lives on and its loss can
  // still be measured.
  static UnitBase& Sturdy(UnitBase& unit) {
    unit.health = unit.healthMax = 100000;
    return unit;
  }
  /// How much a value rises in a while.
  float Gain(float seconds, const std::function<float()>& value) {
    const float before = value();
    RunFor(seconds);
    return value() - before;
  }
  // The unit is named as its own attacker, and the result is what is really lost of the 10 points
  // once boosters have had their say.
  static float Loss(UnitBase& unit) {
    const float before = unit.health;
    unit.Hit(10, &unit, false);
    return before - unit.health;
  }

  using Probe = std::function<float()>;
  /// Sets one of the player's units upon a huddle of dummies, and measures the harm it does.
  Probe HarmDoneBy(UnitType type) {
    Put(type, kPlayer, -1);
    for (float x : {0.0f, 0.2f, 0.4f}) Sturdy(PutDummy(SWORD, kEnemy, x));
    Order(kPlayer, GlobalOrder::ATTACK);
    // The fight gets three seconds to begin, so that the first measure does not count the
    // approach.
    RunFor(3);
    return [this] {
      // Takes the rise in harm over 20 seconds instead of the total, so the probe can be called
      // again without counting earlier blows. A dead dummy would drop out of the sum, which is why
      // they are made sturdy.
      return Gain(20, [] {
        float harm = 0;
        for (const UnitBase* dummy : Side(kEnemy).UnitsOf(SWORD)) harm += dummy->healthMax - dummy->health;
        return harm;
      });
    };
  }

  BoosterControler& ShowBar() { return *Scene().Add<Canvas>()->Append(ui::Make<BoosterControler>()); }
};

TEST_F(Boosters, TimedOnesWorkForTheirPeriodAndNoLonger) {
  struct Case {
    PowerupName booster;
    /// Sets the scene, and gives a measure of what the booster is to change.
    std::function<Probe()> arrange;
    /// The bounds of that measure with the booster, as a multiple of what it is without.
    float least, most;
  };
  const Case cases[]{
      {MinerGoldRush,
       [&]() -> Probe {
         for (int i = 0; i < 4; ++i) Put(MINER, kPlayer, -15);
         return [&] { return Gain(150, [] { return Purse().Gold(); }); };
       },
       1.15f, 2},
      {SwordmanRage, [&] { return HarmDoneBy(SWORD); }, 1.8f, 2.2f},
      {ArcherRain, [&] { return HarmDoneBy(ARCHER); }, 1.4f, 4},
      {SpearmanMadness, [&]() -> Probe { return [unit = &PutDummy(SPEAR, kPlayer, 0)] { return Loss(*unit); }; }, 0.49f,
       0.51f},
      {MageOverpowered,
       [&]() -> Probe {
         // Called only to set up the fight. The harm probe that it returns is dropped, since
         // minions are counted here.
         HarmDoneBy(MAGE);
         return [&] {
           // Minions from earlier are removed first, so each measure counts only new ones. The
           // half second after the first appears leaves time for those that come with it.
           for (UnitBase* minion : Side(kPlayer).UnitsOf(MINION)) minion->Kill(nullptr);
           RunUntil([] { return Side(kPlayer).FirstOf(MINION) != nullptr; }, 60);
           RunFor(0.5f);
           return Side(kPlayer).UnitsOf(MINION).size();
         };
       },
       2, 2},
      {GiantStrength,
       [&]() -> Probe {
         return [&, giant = &PutDummy(GIANT, kPlayer, 0)] {
           // Health goes back to a fifth before each measure. If nothing mends the giant he stays
           // at 20 per cent, so the bounds of 1.85 and 2.15 stand for 37 to 43 per cent after ten
           // seconds with the booster.
           giant->health = giant->healthMax / 5;
           RunFor(10);
           return giant->health;
         };
       },
       1.85f, 2.15f},
      {StatueDefense, [&]() -> Probe { return [] { return Loss(*Side(kPlayer).goal); }; }, 0, 0},
      {StatueDefense, [&]() -> Probe { return [] { return Side(kPlayer).baseArchers[0]->damage; }; }, 2, 2},
      {TrainingHaste,
       [&]() -> Probe {
         return [&] {
           Purse().AddGold(1000);
           PlayerControl::Instance()->TrainUnit(SWORD);
           // Each recruit has a pace of his own, and is put in line with his place so as to march straight.
           UnitBase* recruit = Side(kPlayer).units.back();
           recruit->SetPosition(recruit->X(), 0, Side(kPlayer).formation.GetPositionInFormation(*recruit).z);
           return Gain(2, [recruit] { return recruit->X(); }) / recruit->walkSpeed;
         };
       },
       1.8f, 2.2f},
      {FreezeTime, [&]() -> Probe { return [unit = &Put(SWORD, kEnemy, 30)] { return unit->WalkSpeed(); }; }, 0.05f,
       0.26f},
  };
  // Longer than the longest probe, the miners' 150 seconds, so that no measure outlasts the
  // booster.
  constexpr float kPeriod = 160;
  for (const Case& each : cases) {
    SCOPED_TRACE(NameOf(each.booster));
    StartArena();
    const Probe measure = each.arrange();
    const float usual = measure();
    // The later values are divided by this one, so it must not be zero.
    ASSERT_GT(usual, 0);

    Manager().Use(each.booster, kPeriod);
    Step();
    const float boosted = measure() / usual;
    EXPECT_GE(boosted, each.least);
    EXPECT_LE(boosted, each.most);

    // Waiting for the whole period once more, whatever the measure has already used of it, is sure
    // to end after the booster does.
    RunFor(kPeriod + 2);
    EXPECT_NEAR(measure() / usual, 1, 0.12f);
    EXPECT_TRUE(Side(kPlayer).FindAll<StatusOrder>().empty()) << "an aura is left";
    EXPECT_FALSE(Scene().Find<FreezeEffect>());
  }
}

TEST_F(Boosters, SummonsBringGoldenTroopsPastTheLimitEvenInAPause) {
  const std::pair<PowerupName, std::map<UnitType, int>> cases[]{
      {GoldenSwordman, {{SWORD, 1}}}, {GoldenArcher, {{ARCHER, 1}}},
      {GoldenSpearman, {{SPEAR, 1}}}, {GoldenMage, {{MAGE, 1}}},
      {GoldenGiant, {{GIANT, 1}}},    {SummonTheElite, {{SWORD, 4}, {ARCHER, 4}, {SPEAR, 4}}}};
  for (const auto& [booster, troops] : cases) {
    StartArena();
    // With a limit of zero, even a single summoned troop has come past it.
    Purse().MAX_NUMBER_OF_UNIT = 0;
    Manager().Use(booster, 0);
    Battle().PauseGame();
    RunFor(3.5f);
    std::map<UnitType, int> golden;
    for (const UnitBase* unit : Side(kPlayer).units) {
      // Kinds that bring nobody get no entry, so the whole map can be compared and an unexpected
      // golden unit fails the test too.
      if (unit->unitSkin == UnitSkin::GOLD) ++golden[unit->type];
    }
    EXPECT_EQ(golden, troops) << NameOf(booster);
    Battle().ContinueGame();
  }
}

TEST_F(Boosters, HealsReachTheArmyAndTheStatue) {
  StartArena();
  for (const auto& [booster, share] : {std::pair{MinorHeal, 0.6f}, {HealAll, 1.0f}}) {
    UnitBase* const wounded[]{&PutDummy(SWORD, kPlayer, 0), Side(kPlayer).goal};
    // From a tenth of full health, 0.6 after MinorHeal means a gain of half the full health. No
    // time runs before the check, so the heal must work at once.
    for (UnitBase* unit : wounded) unit->health = unit->healthMax / 10;
    Manager().Use(booster, 0);
    for (UnitBase* unit : wounded) EXPECT_NEAR(unit->health / unit->healthMax, share, 0.001f);
  }
}

TEST_F(Boosters, RainedGoldArrivesOnceWithTheLastCoin) {
  StartArena();
  Manager().Use(RainingGold, 0);
  const auto gold = [] { return Purse().Gold(); };
  EXPECT_LT(Gain(1.4f, gold), 100);
  // The tolerance leaves room for a little other income, but not for a second payment, which would
  // bring the gain near 2000.
  EXPECT_NEAR(Gain(3, gold), 1000, 99);
}

TEST_F(Boosters, StrikesSpareMinersAndBossGiants) {
  StartArena();
  UnitBase& soldier = PutDummy(SWORD, kEnemy, 0);
  UnitBase& giant = PutDummy(GIANT, kEnemy, 2);
  UnitBase* const spared[]{&PutDummy(MINER, kEnemy, 4), Battle().SpawnBoss(), Side(kEnemy).goal};

  Manager().Use(LightingStorm, 0);
  RunFor(0.8f);
  EXPECT_NEAR(soldier.health / soldier.healthMax, 0.5f, 0.01f);
  EXPECT_NEAR(giant.health / giant.healthMax, 0.5f, 0.01f);

  Manager().Use(DivinePunishment, 0);
  RunFor(1.5f);
  EXPECT_FALSE(soldier.live || giant.live);
  // Looked at once after both strikes, so harm from either of them would show.
  for (const UnitBase* unit : spared) EXPECT_EQ(unit->health, unit->healthMax);
}

TEST_F(Boosters, ASecondFreezeLeavesOneSheetOfIceAndThawsEverybody) {
  StartArena();
  UnitBase& first = Put(SWORD, kEnemy, 10);
  Manager().FreezeTime(5, true);
  RunFor(4);
  UnitBase& second = Put(SWORD, kEnemy, 10);
  Manager().FreezeTime(5, true);
  // Eight seconds in, the first freeze alone would have ended at five; the second, begun at four,
  // holds both units until nine.
  RunFor(4);
  // walkSpeed is the unit's own pace, and WalkSpeed() is the pace after freezes and boosters.
  EXPECT_LT(first.WalkSpeed(), first.walkSpeed);
  // One sheet for each of the two units, although the first was frozen twice.
  EXPECT_EQ(Scene().FindAll<FreezeEffect>().size(), 2u);
  RunFor(1.1f);
  EXPECT_EQ(first.WalkSpeed(), first.walkSpeed);
  EXPECT_EQ(second.WalkSpeed(), second.walkSpeed);
  EXPECT_FALSE(Scene().Find<FreezeEffect>());
}

TEST_F(Boosters, TheirEndDoesNotReachAUnitsNextLife) {
  StartArena();
  UnitBase& frozen = PutDummy(SWORD, kEnemy, 5);
  Manager().FreezeTime(10, true);
  frozen.Kill(nullptr);
  RunFor(3);
  UnitBase& inspired = PutDummy(SWORD, kPlayer, -5);
  // A dead unit's object is used again for the next one put down, here even for the other side.
  // Without the same object the checks below would prove nothing, hence the assertion.
  ASSERT_EQ(&inspired, &frozen);
  // Only three of the freeze's ten seconds have passed, so it is still running, yet it must not
  // follow the object into its new life.
  EXPECT_EQ(inspired.WalkSpeed(), inspired.walkSpeed);
  EXPECT_FALSE(inspired.Find<FreezeEffect>());

  Manager().ActiveSwordmanRage(10);
  inspired.Kill(nullptr);
  RunFor(3);
  UnitBase& reborn = PutDummy(SWORD, kEnemy, 5);
  ASSERT_EQ(&reborn, &frozen);
  reborn.LockByFreezeBooster();
  reborn.EnableBoosterVFX(true, kSpearAura);
  // The old freeze ends about four seconds into this wait and the rage about seven. Neither end
  // may take the ice or the aura that this life was given by hand.
  RunFor(10);
  EXPECT_LT(reborn.WalkSpeed(), reborn.walkSpeed);
  EXPECT_EQ(reborn.FindAll<StatusOrder>().size(), 1u);
}

TEST_F(Boosters, UsesAreRecordedInOrderExceptFreezeTime) {
  StartArena();
  for (PowerupName booster : {FreezeTime, LightingStorm, HealAll, LightingStorm}) Manager().Use(booster, 1);
  // Entries stand in the order of first use, each with its count: the second storm raises the
  // first entry to 2 and adds no new one.
  EXPECT_EQ(Manager().PowerupUse(), "LightingStorm_2HealAll_1");
}

TEST_F(Boosters, TheBarSpendsLengthensAndEmpties) {
  StartArena();
  // With all the others at zero, the bar is empty as soon as the rage is used up.
  for (Powerup& booster : Tables().powerup_data.Powerups) booster.SetAmount(0);
  Powerup& rage = *Tables().Powerup(SwordmanRage);
  rage.duration = 20;
  rage.SetAmount(2);
  BoosterControler& bar = ShowBar();
  BooterPowerUp& button = bar.ButtonOf(SwordmanRage);
  bool isClockShown = false;
  bar.EvtClock.Connect(&bar, [&](bool shown) { isClockShown = shown; });
  EXPECT_FALSE(bar.ButtonOf(HealAll).IsActive());

  button.onTap();
  RunFor(15);
  // Five of the first 20 seconds are left and this use adds 20, which makes 25: the booster is
  // still on after 24.5 seconds of play and gone after 25.5. The third tap finds none in stock and
  // adds nothing.
  button.onTap();
  button.onTap();
  EXPECT_EQ(rage.Amount(), 0);
  EXPECT_EQ(Manager().PowerupUse(), "SwordmanRage_2");

  // Neither a pause nor a switch to the train buttons puts the countdown out of step with the booster.
  Battle().PauseGame();
  RunFor(30);
  Battle().ContinueGame();
  bar.SetActive(false);
  RunFor(24.5f);
  bar.SetActive(true);
  EXPECT_TRUE(Manager().wasUseSwordmanRage && button.IsActive() && isClockShown);
  RunFor(1);
  EXPECT_FALSE(Manager().wasUseSwordmanRage || button.IsActive() || isClockShown);
  EXPECT_TRUE(std::ranges::any_of(bar.FindAll<Label>(), [](Label* label) {
    return label->IsActiveInTree() && label->Text() == GameLanguage::Get("boosters_empty");
  }));

  Relaunch();
  // Looked up anew after the relaunch, so the zero must come from what was stored.
  EXPECT_EQ(Tables().Powerup(SwordmanRage)->Amount(), 0);
}

TEST_F(Boosters, NoneIsSpentOnceTheBattleIsDecided) {
  StartArena();
  Tables().Powerup(HealAll)->SetAmount(1);
  Battle().Lose();
  // Calls the button's action directly, so the refusal has to come from the action and not from
  // something covering the button.
  ShowBar().ButtonOf(HealAll).onTap();
  EXPECT_EQ(Tables().Powerup(HealAll)->Amount(), 1);
}

TEST_F(Boosters, AnOpponentHasOneEvenChanceAtRageWhichRunsInRealTime) {
  constexpr int kBattles = 20;
  int rages = 0;
  for (int battle = 0; battle < kBattles; ++battle) {
    StartArena();
    Battle().level.type = LevelType::kPvp;
    PutDummy(SWORD, kEnemy, 5);
    UnitBase& victim = Sturdy(PutDummy(SWORD, kPlayer, -5));
    // Twenty blows must give one chance between them. If each were an even chance, nearly every
    // battle would see a rage and the total would be near 20.
    for (int hit = 0; hit < 20; ++hit) Loss(victim);
    rages += Manager().isEnemyUsingSwordRage;
    Battle().PauseGame();
    // Just over the rage's length, spent wholly in a pause, so a rage that stood still with the
    // battle would still be on.
    RunFor(20.1f);
    EXPECT_FALSE(Manager().isEnemyUsingSwordRage);
    Battle().ContinueGame();
  }
  // Chance decides each battle, so any total from 4 to 16 passes.
  EXPECT_NEAR(rages, kBattles / 2, 6);
}

TEST_F(Boosters, AnOpponentsGiantStrengthMendsHisGiantsAndNoMore) {
  StartArena();
  Battle().level.type = LevelType::kPvp;
  UnitBase& theirs = PutDummy(GIANT, kEnemy, 5);
  UnitBase& ours = PutDummy(GIANT, kPlayer, -5);
  for (UnitBase* giant : {&theirs, &ours}) giant->health = giant->healthMax * 0.45f;
  // Each blow on his weakened giant is an even chance at it.
  for (int hit = 0; hit < 40 && !Manager().isEnemyUsingGiantStrength; ++hit) theirs.Hit(1, &ours, false);
  // Forty misses in a row at even odds come about once in a million million, so this does not fail
  // by bad luck.
  ASSERT_TRUE(Manager().isEnemyUsingGiantStrength);
  const auto share = [](const UnitBase& giant) { return giant.health / giant.healthMax; };
  const float before = share(theirs);

  RunFor(10);
  // Nine ticks of two per cent give 0.18 and ten give 0.20; the tolerance around 0.19 takes
  // either.
  EXPECT_NEAR(share(theirs) - before, 0.19f, 0.025f) << "two per cent a second";
  EXPECT_TRUE(theirs.Find<StatusOrder>());
  EXPECT_FLOAT_EQ(share(ours), 0.45f);
  // From about 0.64, another 19 seconds at 0.02 would reach 1.02, just enough to meet the limit.
  RunFor(19);
  EXPECT_FLOAT_EQ(share(theirs), 1) << "never past his health";

  // It lasts half a minute, and the aura goes at the next second.
  RunFor(2.1f);
  EXPECT_FALSE(Manager().isEnemyUsingGiantStrength);
  EXPECT_FALSE(theirs.Find<StatusOrder>());
  // A giant at full health could not show further mending, so he is weakened again once the
  // booster is over.
  theirs.health = theirs.healthMax / 4;
  RunFor(3);
  EXPECT_FLOAT_EQ(share(theirs), 0.25f);
}

TEST_F(Boosters, FloatingNumbersRoundHalvesToEvenAndAreReused) {
  StartArena();
  const Node* first = nullptr;
  // The pair tells this rounding from the others: halves rounded up would give 13 and 14, and
  // cutting them off would give 12 and 13.
  for (const auto& [damage, text] : {std::pair{12.5f, "12"}, {13.5f, "14"}}) {
    EffectManager::Instance()->SpawnHitEffect({}, 0);
    // No damage shows no number, and in the second round this also proves that the first number
    // has gone.
    ASSERT_FALSE(Scene().Find<HitValueEffect>());
    EffectManager::Instance()->SpawnHitEffect({}, damage);
    const Node* number = Scene().Find<HitValueEffect>();
    EXPECT_EQ(number->Find<WorldText>()->Text(), text);
    if (first) {
      EXPECT_EQ(number, first);
    }
    first = number;
    // Long enough for the number to end, so that the next round can be given the same node.
    RunFor(0.8f);
  }
}

}  // namespace
}  // namespace sf
