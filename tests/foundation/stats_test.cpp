/*
 * Checks the formulas that turn level, talents, skin and research into the figures for damage,
 * health, price and power. Each test sets up levels, talents and research, then compares a unit's
 * figures with ones worked out by hand. The figures follow later changes, so a test can alter its
 * setup halfway and ask the same object again. The last tests carry the figures into the wording
 * of stat changes and into generated levels.
 */
#include "foundation/army/stat_change_text.h"
#include "foundation/levels/generated_levels.h"
#include "support/data_test.h"

namespace sf {
namespace {

using enum UnitType;
using enum TalentEffect;

TalentData Talent(int id, UnitType unit, TalentEffect effect, float value, TalentType type = TalentType::Common) {
  TalentData talent;
  talent.id = id;
  talent.unit = unit;
  talent.type = type;
  talent.effect = {effect};
  talent.value = {value};
  return talent;
}

/// Puts round numbers in place of the shipped ones, so that tuning the game breaks no formula's test.
class StatsTest : public DataTest {
 protected:
  StatsTest() {
    for (Character& unit : CharacterData::Instance()->Characters) {
      unit.atk = 50;
      unit.heath = 1000;
      unit.speed = 3;
      unit.speed_atk = 2;
      unit.price = 25;
      unit.value_1 = {3};
    }
    SkinProperty& ice = Tables().SKIN().SkinPropertyData[ToInt(UnitSkin::ICE)];
    ice.talentValue = {ATK, DAMAGERECEIVED};
    ice.value = {30, -5};
  }

  // Replaces the whole talent table, so ids from an earlier call become unknown, then fills the
  // slots from 0 in list order. The owner may differ from a talent's own unit: BASE_ARCHER holds
  // the statue's talents.
  static void Equip(UnitType owner, const std::vector<TalentData>& talents) {
    Tables().talent_data = TalentGSheet(talents);
    for (int slot = 0; const TalentData& talent : talents) Army().SetTalent(owner, slot++, talent.id);
  }
  static void Research(TechnologyType type, int amount) {
    CharacterData::Instance()->DataTechnology(type).amount = amount;
  }

  const Character& sword = Tables().Character(SWORD);
  const Character& mage = Tables().Character(MAGE);
  const Character& minion = Tables().Character(MINION);
};

// The base attack at level 10 is 100: 50 plus a tenth of that per level. Talent 20, skin 30 and
// research 4 are summed to 54% before multiplying, which gives 154. Received damage is stated as
// the size of the reduction, so 10, 5 and 2 give 0.17.
TEST_F(StatsTest, PercentagesAddUpOnTheLevelledBase) {
  Army().SetLevel(SWORD, 10);
  Army().SetEquipSkin(SWORD, UnitSkin::ICE);
  Equip(SWORD, {Talent(11, SWORD, ATK, 20), Talent(12, SWORD, ATKSPEED, 50), Talent(13, SWORD, DAMAGERECEIVED, -10)});
  Research(TechnologyType::AtkTech, 4);
  Research(TechnologyType::ReceivedTech, 2);
  EXPECT_FLOAT_EQ(sword.FinalDamage(), 154);
  EXPECT_FLOAT_EQ(sword.NextUpgradeDamage(), 105 * 1.54f);
  EXPECT_FLOAT_EQ(sword.FinalHP(), 2000);
  EXPECT_FLOAT_EQ(sword.AtkSpeed(), 3) << "speeds do not grow with the level";
  EXPECT_FLOAT_EQ(sword.FinalRecievedDamage(), 0.17f);

  Army().SetTalent(SWORD, 0, 999);
  EXPECT_FLOAT_EQ(sword.FinalDamage(), 134) << "an unknown talent adds nothing";
  Research(TechnologyType::MiningSpeedTech, 10);
  EXPECT_FLOAT_EQ(Tables().Character(MINER).MiningRate(), 52 * 1.1f);
}

// The discount is rounded, not the price: 10% of 25 is 2.5, which goes to the even 2 and leaves
// 23, where rounding 22.5 itself would give 22. Research then makes the discount exactly 3.
TEST_F(StatsTest, PricesRoundHalvesToEven) {
  Equip(SWORD, {Talent(11, SWORD, TRAINCOST, -10)});
  EXPECT_EQ(sword.Price(), 23);
  Research(TechnologyType::PriceTech, 2);
  EXPECT_EQ(sword.Price(), 22);
}

// The mage who holds the talents keeps an attack of 50. Of the two received-damage talents only
// the common -15 shows in the minions' 0.15, not the Special one's -40.
TEST_F(StatsTest, MinionsTakeTheMagesMinionTalents) {
  Equip(MAGE, {Talent(41, MAGE, MINIONATK, 20), Talent(42, MAGE, MINIONDAMAGERECEIVED, -15),
               Talent(43, MAGE, MINIONDAMAGERECEIVED, -40, TalentType::Special)});
  EXPECT_FLOAT_EQ(minion.FinalDamage(), 60);
  EXPECT_FLOAT_EQ(minion.FinalRecievedDamage(), 0.15f);
  EXPECT_FLOAT_EQ(mage.FinalDamage(), 50);
}

TEST_F(StatsTest, OpponentsAttackTalentCountsOnlyInConquest) {
  State().SetMode(PLAY_MODE::PVP);
  EXPECT_FLOAT_EQ(sword.EnemyMoveSpeed(), 3) << "there is no opponent yet";
  Tables().pvpOpponentData = Player{
      .unitConquerLevelDictionary = {{SWORD, 10}},
      .unitConquerTalentDictionary = {
          {SWORD, {Talent(11, SWORD, ATK, 5), Talent(12, SWORD, ATK, 8), Talent(13, SWORD, MOVEMENTSPEED, 50)}}}};
  State().SetStatus(PLAYER_STATUS::PLAYING_PVP);
  EXPECT_FLOAT_EQ(sword.EnemyDamage(10, UnitSkin::ICE), 130);
  EXPECT_FLOAT_EQ(sword.EnemyMoveSpeed(), 4.5f);
  State().SetStatus(PLAYER_STATUS::PLAYING_CONQUER);
  // The level 0 passed in is not used: 108 is the opponent's stored level 10, a base of 100, plus
  // 8%. ICE's 30%, which made the 130 above, is not in it.
  EXPECT_FLOAT_EQ(sword.EnemyDamage(0, UnitSkin::ICE), 108) << "the last matching talent holds";
}

TEST_F(StatsTest, StatuesOfPlayerAndOpponentDiffer) {
  const Statue statue = Tables().Statue();
  const std::vector talents{Talent(61, GOAL, HP, 10), Talent(62, GOAL, EXTRAGOLD, 1)};
  Army().SetStatueLevels(9);
  Equip(BASE_ARCHER, talents);
  Research(TechnologyType::BonusGoldTech, 2);
  EXPECT_EQ(statue.HP(), 2090);
  EXPECT_EQ(statue.NextHP(), 2000);
  EXPECT_EQ(statue.GoldPerSec(), 7);

  const Player opponent{.stastueConquerLevel = 9, .unitConquerTalentDictionary = {{GOAL, talents}}};
  // The same HP talent works in two ways: 10% of 1900 lifts the player to 2090, but the opponent
  // gets a flat 10 on top of 1900.
  EXPECT_EQ(statue.PvpHp(opponent), 1910);
  EXPECT_EQ(statue.PvpGoldPerSec(opponent), 4);
  State().SetMode(PLAY_MODE::SPECIAL_LEVEL);
  EXPECT_EQ(statue.TrueHP(), 6000);
}

// Each type counts for attack plus health, 50 + 1000, times 1.89. The second figure is eight times
// that product, so five more types count once the highest level is 17.
TEST_F(StatsTest, PowerCountsUnlockedTypesOnly) {
  EXPECT_EQ(Profile().POWER(), RoundToInt(3 * 1050 * 1.89f)) << "statue archers, miners and swordsmen";
  Profile().SetHighestLevel(17);
  EXPECT_EQ(Profile().POWER(), 15876);
}

TEST_F(StatsTest, StatChangesAreWordedInTheStatsOwnTerms) {
  const std::tuple<UnitType, TalentEffect, float, const char*> cases[] = {
      {SWORD, ATK, 10, "<color=#17FF00>+5 ATK"},
      {SWORD, TRAINCOST, -10, "<color=#17FF00>-2 Price"},
      {SWORD, DAMAGERECEIVED, -10, "<color=#17FF00>-0.10 Received Damage"},
      {MAGE, MINIONMOVEMENTSPEED, 10, "<color=#17FF00>+0.30 Minion's Move Speed"},
      {GOAL, HP, 10, "<color=#17FF00>+100 HP"},
      {SWORD, NONE, 0, ""}};
  for (const auto& [unit, effect, value, text] : cases) EXPECT_EQ(StatChangeText(unit, effect, value), text);

  Army().SetLevel(SWORD, 24);
  EXPECT_EQ(StatChangeText(SWORD, HP, 10), "<color=#17FF00>+340 HP")
      << "a tenth of the 3400 health the swordsman has now, as the stats line counts it, not of the next level's 3500";
}

TEST_F(StatsTest, GeneratedLevelsFollowThePlayerAndTheOpponent) {
  Army().SetLevel(MINER, 4);
  const Level combat = MakeChallengeLevel(PLAYER_STATUS::PLAYING_DAILY_COMBAT);
  EXPECT_EQ(combat.playerUnits, (std::vector{MINER, SWORD}));
  EXPECT_EQ(combat.GetEnemyUnitLevel(MINER), 4);
  EXPECT_EQ(MakeChallengeLevel(PLAYER_STATUS::PLAYING_DAILY_SURVIVAL).enemyUnits.front().type, SWORD);

  const auto prize = std::make_shared<RewardList>();
  // The level shares the reward list instead of copying it, so a prize added afterwards still
  // shows in WinRewards.
  const Level match = MakePvpLevel({.stastueConquerLevel = 5, .unitConquerLevelDictionary = {{MAGE, 7}}}, prize, prize);
  prize->push_back(GameReward::Gem(5));
  EXPECT_EQ(match.WinRewards(), *prize);
  EXPECT_EQ(match.GetEnemyUnitLevel(MAGE), 7);
  EXPECT_EQ(match.enemy_statue_hp, 1500);
}

}  // namespace
}  // namespace sf
