/*
 * Checks what unit skins show, cost and do. The first tests work on rules and texts, with table
 * rows overwritten to give round numbers; the popup test goes through a real button and the purse.
 * The last one follows a skin from being granted, through a relaunch, to a unit trained in battle.
 */
#include "economy/skins/popup_skin_detail.h"
#include "economy/skins/skin_rules.h"
#include "economy/skins/skin_texts.h"
#include "support/battle_test.h"
#include "units/kinds/swordman.h"
#include "units/statues/skin_statue.h"

namespace sf {
namespace {

using enum UnitSkin;
constexpr UnitType kSword = UnitType::SWORD;

using Skins = DataTest;

TEST_F(Skins, StatsCompareThePreviewedSkinWithTheWornOne) {
  // Round numbers, whatever the tables are tuned to.
  auto& sword = const_cast<Character&>(Tables().Character(kSword));
  sword.heath = 100;
  sword.atk = 50;
  sword.price = 200;
  const auto define = [](UnitSkin skin, float health, float attack, float price) {
    SkinProperty& row = Tables().SKIN().SkinPropertyData.at(ToInt(skin));
    // Effects and values are matched by position, so both lists must keep the same order.
    row.talentValue = {TalentEffect::HP, TalentEffect::ATK, TalentEffect::TRAINCOST};
    row.value = {health, attack, price};
  };
  define(BONE, 20, 10, -10);
  define(ICE, 10, 0, 0);

  EXPECT_EQ(GetInfo(kSword, NONE, true), "Health: 100 \nAttack: 50\nPrice: 200\n");
  // The values are percentages: 100 + 20% is 120, 50 + 10% is 55 and 200 - 10% is 180. A falling
  // price gets the same colour as rising health.
  EXPECT_EQ(GetInfo(kSword, BONE, false),
            "Health: 100 <color=#17FF00>> 120</color>\nAttack: 50<color=#17FF00> > 55</color>\n"
            "Price: 200<color=#17FF00> > 180</color>\n");
  GrantSkin(kSword, BONE);
  EXPECT_EQ(GetInfo(kSword, BONE, true),
            "Health: 120 (<color=#17FF00>+20</color>)\nAttack: 55 (<color=#17FF00>+5</color>)\n"
            "Price: 180 (<color=#17FF00>-20</color>)");
  // BONE is now worn, so ICE is set against 120, 55 and 180 instead of the bare unit's numbers.
  EXPECT_EQ(GetInfo(kSword, ICE, false),
            "Health: 120 <color=#17FF00>> 110</color>\nAttack: 55<color=#DE0000> > 50</color>\n"
            "Price: 180<color=#DE0000> > 200</color>\n");
}

TEST_F(Skins, AdvertsNeededGoByPriceBand) {
  // A band includes its upper end: 600 needs 30 adverts and 601 needs 45. Above 1200 the number is
  // 30 again.
  for (const auto& [price, adverts] : {std::pair{600, 30}, {601, 45}, {900, 45}, {901, 60}, {1200, 60}, {1201, 30}}) {
    EXPECT_EQ(GetVideoRewardTotalCount(price), adverts) << price;
  }
}

TEST_F(Skins, AStatueNeedsItsShardsToo) {
  SkinStatueBase statue;
  statue.shardPrice = 5;
  Profile().SetShard(4);
  EXPECT_STREQ(StatueSkinShortfall(statue), "notice_not_enough_shard");
}

TEST_F(Skins, TheSingleSkinPopupChargesOnceForADoubleTap) {
  const int price = Tables().SKIN().GetPrice(FIRE);
  // There are gems for two purchases, so a second charge would really go through and leave 0
  // instead of one price.
  Profile().SetGem(2 * price);
  PopupSkinDetail::Instance()->Show(kSword, FIRE);
  for (int tap = 0; tap < 2; ++tap) PopupSkinDetail::Shown()->Find<Button>("skin_use")->onTap();
  RunFor(1);
  EXPECT_EQ(Profile().Gem(), price);
  EXPECT_EQ(Army().GetEquipSkinOf(kSword), FIRE);
}

using SkinsInBattle = BattleTest;

TEST_F(SkinsInBattle, ABoughtSkinIsWornWithItsBonusAfterARelaunch) {
  const float plainHealth = Tables().Character(kSword).FinalHP();
  GrantSkin(kSword, STONE);
  // After the relaunch the skin can reach the recruit only from what was saved.
  Relaunch();
  StartArena([](Level& level) { level.gold_start = 1000; });
  PlayerControl::Instance()->TrainUnit(kSword);
  ASSERT_TRUE(RunUntil([] { return Scene().Find<Swordman>(); }, 30));
  const UnitBase& recruit = *Scene().Find<Swordman>();
  EXPECT_EQ(recruit.unitSkin, STONE);
  EXPECT_GT(recruit.health, plainHealth);
}

}  // namespace
}  // namespace sf
