/*
 * Pins the exact texts in which progress is stored and uploaded, and how older, short or damaged
 * texts are read. A typical test writes a raw text into Prefs, relaunches so that the game loads
 * it, changes something through the normal interface and compares the text written back. Since
 * these strings are what existing saves contain, a changed expectation here means that saves
 * already on devices would be read differently.
 */
#include "support/data_test.h"

namespace sf {
namespace {

using enum UnitType;
using StoredFormatTest = DataTest;

TEST(CloudValue, OnlyAnEmptyOrSingleBlankValueIsSentAsZero) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "0"}, {" ", "0"}, {"  ", "  "}, {"0", "0"}, {"12", "12"}, {"[]", "[]"}};
  for (const auto& [value, sent] : cases) EXPECT_EQ(Const::ValidStringDataType(value), sent) << '"' << value << '"';
}

// Levels are one number per unit, talents three slots per unit joined by @, skins one number per
// unit. Unreadable entries and the unknown skin 99 become 0, and a missing talent slot becomes 0
// in first place and -1 in the others. Minions have a level of their own but no place in the
// talent or skin text, so setting either for them leaves no trace, nor does a fourth slot such as
// the miner's slot 3.
TEST_F(StoredFormatTest, ArmyTextsAreCompletedAndKeepTheirOrders) {
  Prefs().SetString("unit_upgrade", "1_2_3_4_5_6_7");
  Prefs().SetString("unit_talent", "5@-1_x@12@0_0");
  Prefs().SetString("unit_skin", "3_99_x");
  Prefs().SetString("statue_upgrade", "4");
  Relaunch();
  EXPECT_EQ(Army().GetLevel(MINION), 5) << "the older form gives minions the mage's level";
  EXPECT_EQ(Army().GetLevel(GOAL), 4);
  EXPECT_EQ(Army().GetLevel(BASE_ARCHER), 4);

  Army().SetLevel(SWORD, 9);
  Army().SetTalent(BASE_ARCHER, 0, 61);
  Army().SetTalent(MINION, 0, 41);
  Army().SetTalent(MINER, 3, 1);
  Army().SetEquipSkin(GIANT, UnitSkin::ICE);
  Army().SetEquipSkin(MINION, UnitSkin::ICE);
  EXPECT_EQ(Prefs().GetString("unit_upgrade"), "1_9_3_4_5_6_7_5");
  EXPECT_EQ(Prefs().GetString("unit_talent"), "5@-1@-1_0@12@0_0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1_61@-1@-1");
  EXPECT_EQ(Prefs().GetString("unit_skin"), "3_0_0_0_0_8_0");
  EXPECT_EQ(Army().GetEquipSkinOf(MINION), UnitSkin::NONE);
}

// A fresh profile has no stored counts. A list that is too short is filled up with zeros and one
// that is too long loses its tail, here the two 7s, so both texts end up the same.
TEST_F(StoredFormatTest, BoosterCountsAreFittedToTheTable) {
  EXPECT_FALSE(Prefs().HasKey(Const::POWER_UP));
  for (const char* stored : {"[3,0,1]", "[3,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7,7]"}) {
    Prefs().SetString(Const::POWER_UP, stored);
    Relaunch();
    Tables().Powerup(PowerupName::SwordmanRage)->SetAmount(5);
    EXPECT_EQ(Prefs().GetString(Const::POWER_UP), "[3,5,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
  }
}

TEST_F(StoredFormatTest, OlderSkinRecordsAreMigratedAndUploaded) {
  std::string uploaded;
  Hooks().UpdateUserData.Connect(&Scene(), [&](const CloudValues& values) { uploaded = values.at("SKIN_UNIT_JSON"); });
  Prefs().DeleteAll();
  Prefs().SetString("SKIN_DATA_TREE", R"({"skin":7,"price":5,"unlockedTypes":[4]})");
  Relaunch();
  Tables().SKIN().Unlock(SWORD, UnitSkin::LEAF);
  // Unlocking twice must not list the owner twice: the result is [4,3], the migrated owner
  // followed by the new one.
  Tables().SKIN().Unlock(SWORD, UnitSkin::LEAF);
  EXPECT_EQ(uploaded, R"([{"Name":"NONE","type":0,"unitUnlockedList":[2,3,4,5,6,7]},)"
                      R"({"Name":"LEAF","type":7,"unitUnlockedList":[4,3]}])");
  Relaunch();
  EXPECT_EQ(Tables().SKIN().OwnerCount(UnitSkin::LEAF), 2);
}

// The missing type 0 is inserted before the stored record, which keeps its own max of 9. The next
// price follows the levels bought: three are recorded, so the fourth costs 4000.
TEST_F(StoredFormatTest, ResearchGainsTheTypesItLacks) {
  Prefs().SetString(Const::TECHNOLOGY, R"([{"technology":1,"amount":6,"level":3,"max":9,"Amount":6}])");
  Relaunch();
  EXPECT_EQ(CharacterData::Instance()->GetGoldForUpgradeTechnology(), 4000);
  EXPECT_TRUE(Prefs()
                  .GetString(Const::TECHNOLOGY)
                  .starts_with(R"([{"technology":0,"amount":0,"level":0,"max":30,"Amount":0},)"
                               R"({"technology":1,"amount":6,"level":3,"max":9,"Amount":6},{"technology":2,)"));
}

// The stored record supplies the count, target and reward, while its empty content is filled in
// from the game's own data. Starting at 1 of 2, three more kills stop at 2. The missing missions
// are added on loading, hence the comparison with the count taken at the start.
TEST_F(StoredFormatTest, MissionsStopAtTheirTargetAndOnlyDailiesReset) {
  const size_t missionCount = Achievement::Instance()->lsAchivemenData.size();
  Prefs().SetString(Const::ACHIEVEMENT, R"([{"canClamp":false,"typeMisson":5,"max":2,"content":"",)"
                                        R"("rewardMission":{"type":1,"id":0,"value":7},"WasClamp":false,"Count":1}])");
  Relaunch();
  for (int i = 0; i < 3; ++i) {
    Achievement::Instance()->SetAchivement(TypeMisson::DailyKillMages);
    Achievement::Instance()->SetAchivement(TypeMisson::AchievementTrainMinners);
  }
  Step();
  EXPECT_TRUE(Prefs()
                  .GetString(Const::ACHIEVEMENT)
                  .starts_with(R"([{"canClamp":true,"typeMisson":5,"max":2,"content":"Defeat enemy mages",)"
                               R"("rewardMission":{"type":1,"id":0,"value":7},"WasClamp":false,"Count":2},)"));

  WallClock::Set(MakeDate(2026, 3, 2));
  Relaunch();
  Achievement& missions = *Achievement::Instance();
  EXPECT_EQ(missions.lsAchivemenData.size(), missionCount);
  EXPECT_FALSE(missions.AchivemenData(TypeMisson::DailyKillMages)->IsClaimable());
  EXPECT_TRUE(missions.AchivemenData(TypeMisson::AchievementTrainMinners)->IsClaimable());
}

TEST_F(StoredFormatTest, AProfileStagedOnLevel999EarnsNoMissionStep) {
  for (const auto stage : {&PlayerData::SetHighestLevel, &PlayerData::SetLevel}) {
    Relaunch();
    std::invoke(stage, Profile(), 999);
    Achievement::Instance()->SetAchivement(TypeMisson::DailyKillGiants);
    EXPECT_EQ(Achievement::Instance()->AchivemenData(TypeMisson::DailyKillGiants)->count, 0);
    std::invoke(stage, Profile(), 3);
    Achievement::Instance()->SetAchivement(TypeMisson::DailyKillGiants);
    EXPECT_EQ(Achievement::Instance()->AchivemenData(TypeMisson::DailyKillGiants)->count, 1);
    // Without this the second round would load the count of 1 left by the first and fail its check
    // for 0.
    Prefs().DeleteKey(Const::ACHIEVEMENT);
  }
}

TEST_F(StoredFormatTest, OpponentKeepsItsStatueSkinButNotItsTalents) {
  // The fields are given by position, so their order in Player matters here. One talent goes in,
  // yet the talent dictionary is written empty.
  const Player opponent{"Ada", 4, 8, 2, true, {{SWORD, 7}}, {{SWORD, UnitSkin::ICE}}, {{SWORD, {TalentData()}}}};
  opponent.Save("card");
  EXPECT_EQ(Prefs().GetString("card"),
            R"({"Name":"Ada","stastueConquerLevel":4,"skinStatue":8,"avatar":2,"isDefeated":true,)"
            R"("unitConquerLevelDictionary":{"SWORD":7},"unitConquerSkinDictionary":{"SWORD":8},)"
            R"("unitConquerTalentDictionary":{}})");
  EXPECT_EQ(Player::Load("card")->GetUnitSkin(SWORD), UnitSkin::ICE);
  EXPECT_FALSE(Player::Load("no card"));
}

}  // namespace
}  // namespace sf
