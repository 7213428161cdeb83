/*
 * Follows purchases from the home screens to where they take effect. The first test buys an
 * upgrade, equips a talent and then starts a battle to look at the units themselves. The second
 * goes through the adverts of one day, where only whole ones count.
 */
#include "home/talents/talent_slots.h"
#include "home/upgrades/upgrade_rules.h"
#include "home/upgrades/upgrade_ui_manager.h"
#include "online/sheets/house_advert.h"
#include "support/battle_test.h"
#include "support/online_test.h"

namespace sf {
namespace {

using UpgradedBattle = BattleTest;
using FreeCoins = OnlineTest;

TEST_F(UpgradedBattle, StartsWithTheTalentsUnitsAtTheBoughtLevel) {
  Profile().SetGold(100);
  ASSERT_TRUE(BuyUpgrade(UnitType::SWORD));
  const TalentData& vanguard = *Tables().talentDatabyID(16);
  EquipTalent(vanguard, 0);
  StartArena();

  int swordsmen = 0;
  for (const UnitBase* unit : Side(kPlayer).units) {
    // Other units may stand on the player's side as well. One bought level adds a tenth of the
    // base health.
    if (unit->type != UnitType::SWORD) continue;
    ++swordsmen;
    EXPECT_FLOAT_EQ(unit->healthMax, Tables().Character(UnitType::SWORD).heath * 1.1f);
  }
  EXPECT_EQ(swordsmen, vanguard.value[0]);
}

TEST_F(FreeCoins, PayForFiveWholeAdvertsADay) {
  Launch("phone");
  const int goldAtFirst = Profile().Gold();
  UpgradeUIManager::Instance()->Show();
  // The first advert is closed too early and pays nothing. The other five pay 1000 each, after
  // which the button opens no more.
  for (const float watchedSeconds : {3.5f, 6.f, 6.f, 6.f, 6.f, 6.f}) {
    Press<UpgradeUIManager>("free_coins");
    RunFor(watchedSeconds);
    Press<HouseAdvert>("close");
    RunFor(4);
  }
  Press<UpgradeUIManager>("free_coins");
  RunFor(1);
  EXPECT_FALSE(Persistent().Find<HouseAdvert>());
  EXPECT_EQ(Profile().Gold(), goldAtFirst + 5000);
}

}  // namespace
}  // namespace sf
