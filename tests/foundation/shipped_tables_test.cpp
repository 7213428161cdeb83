// What the rest of the game relies on in the tables under data/.

#include <regex>

#include "engine/core/files.h"
#include "foundation/tables/table.h"
#include "foundation/util/lists.h"
#include "support/data_test.h"

namespace sf {
namespace {

using enum UnitType;

// Shares the checks that hold for campaign and endless levels alike. Several tests look up a text
// and drop the result: the lookup is the check, since TearDown fails the test if MissingThings()
// has gathered anything.
class ShippedTables : public DataTest {
 protected:
  // A failed ASSERT in here leaves only this method, and the caller goes on with the next level.
  static void CheckLevel(const Level& level) {
    SCOPED_TRACE(level.id);
    EXPECT_TRUE(level.map_id >= 0 && level.map_id <= 6);
    // The statue and its health must agree both ways: no statue without health, and no health
    // without a statue.
    EXPECT_EQ(level.HasEnemyStatue(), level.enemy_statue_hp > 0);
    // A time is set exactly for the survival type and the types whose name starts with Rush.
    EXPECT_EQ(level.time > 0, level.type == LevelType::kSurvival1 || level.type.starts_with("Rush"));
    for (const auto& list : {level.enemyUnits, level.enemyStartUnits, level.reinforcements}) {
      // Compares by the order of the enumeration, so a unit type added between these two is
      // accepted as well.
      for (const ReinforceUnit& entry : list) EXPECT_TRUE(entry.type >= MINER && entry.type <= BOSS_ARCHER);
    }
    EXPECT_TRUE(FindBy(level.WinRewards(), &GameReward::type, REWARD_TYPE::GOLD));
    for (const GameReward& reward : level.WinRewards()) {
      EXPECT_GT(reward.value, 0);
      // A reward type may appear only once in a level, so two amounts of gold have to be merged
      // into one entry.
      EXPECT_EQ(std::ranges::count(level.WinRewards(), reward.type, &GameReward::type), 1);
      // This booster's place among the text icons is the shard's.
      EXPECT_TRUE(Tables().Powerup(reward.id) && reward.id != ToInt(PowerupName::TrainingHaste));
    }
    // Asserted, because the next line reads the first entry.
    ASSERT_EQ(level.LoseRewards().size(), 1u);
    EXPECT_EQ(level.LoseRewards()[0].type, REWARD_TYPE::GOLD);
  }

  void TearDown() override { EXPECT_EQ(MissingThings(), std::set<std::string>()); }
};

TEST_F(ShippedTables, Campaign) {
  const std::vector<Level>& levels = Tables().campaign_data.Levels;
  ASSERT_EQ(levels.size(), 17u);
  for (int id = 0; const Level& level : levels) {
    // Ids count from 1 without gaps, so level 1 is at index 0.
    EXPECT_EQ(level.id, ++id);
    CheckLevel(level);
    // A level without a statue to destroy must at least send reinforcements.
    EXPECT_TRUE(level.HasEnemyStatue() || !level.reinforcements.empty()) << id;
    for (const char* stem : {"level_name_", "game_message_level_", "game_conversation_level_"}) {
      GameLanguage::Get(stem + std::to_string(id));
    }
  }
  EXPECT_GE(levels[0].gold_start, 3 * Tables().Character(MINER).price + 12 * Tables().Character(SWORD).price)
      << "the first lesson counts taps, whether or not the gold is there";
  EXPECT_TRUE(levels[1].IsWaveBattle() && levels[1].wave_number >= 2 && !levels[1].enemyStartUnits.empty());
  EXPECT_EQ(levels.back().type, LevelType::kBoss);
  // Numbers outside the table are answered with the nearest end, so a caller always gets a level.
  EXPECT_EQ(Tables().Level(99), &levels.back());
  EXPECT_EQ(Tables().Level(-1), &levels.front());
}

TEST_F(ShippedTables, Endless) {
  const std::vector<Level>& levels = DailyChallengesDataManager::Instance()->listEndlessLevel;
  ASSERT_EQ(levels.size(), 169u);
  for (const Level& level : levels) {
    CheckLevel(level);
    // Both halves are refused at once: the starting units must not be empty, and there must be no
    // miner among them.
    EXPECT_FALSE(level.enemyStartUnits.empty() || FindBy(level.enemyStartUnits, &ReinforceUnit::type, MINER));
    EXPECT_EQ(level.listUnitSkins.size(), kFighterTypes.size());
  }
}

// A row's position has to match its enumeration value, so sorting or inserting rows in a table
// breaks this test.
TEST_F(ShippedTables, RowsAreInTheOrderOfTheirEnumerationsAndHaveTheirTexts) {
  for (const UnitType type : AllOf<UnitType>()) {
    const Character& unit = Tables().Character(type);
    EXPECT_EQ(unit.type, type);
    EXPECT_GT(unit.speed_atk, 0);
    // A unit has no advantage over its own type; OTHER is exempt.
    EXPECT_TRUE(type == OTHER || unit.CounterFactor(type) == 1) << unit.name;
  }
  for (const UnitSkin skin : AllOf<UnitSkin>()) {
    const SkinProperty& row = Tables().SKIN().GetSkinProperty(skin);
    EXPECT_EQ(row.type, skin);
    // Both lists need the same length, at most three.
    EXPECT_TRUE(row.value.size() <= 3 && row.value.size() == row.talentValue.size()) << row.Name;
    row.LocalizedDescription();
    for (const UnitType type : kTrainableTypes) GameLanguage::LocalizeUnitName(skin, type);
  }
  for (const PowerupName name : AllOf<PowerupName>()) {
    const Powerup* booster = Tables().PowerupInList(ToInt(name));
    ASSERT_TRUE(booster && booster->Kind() == name && booster->duration > 0) << NameOf(name);
    booster->LocalizedName();
    booster->LocalizedDescription();
  }
  for (int id = 1; id <= 70; ++id) {
    const TalentData* talent = Tables().talentDatabyID(id);
    ASSERT_TRUE(talent) << id;
    // Talents come in groups of ten with the same sources: ids 1, 11 and 61 give 0, and id 70
    // gives 9.
    EXPECT_EQ(Tables().talentSourceIndex(*talent), (id - 1) % 10);
    talent->LocalizedName();
    // The first value must appear in the description as the player reads it, which catches a text
    // that has lost its placeholder.
    EXPECT_NE(talent->LocalizedDescription().find(ToText(talent->value[0])), std::string::npos);
  }
}

TEST_F(ShippedTables, NoBuildMakesAUnitFreeOrInvulnerable) {
  // Taken by reference, so this raises the loaded technologies themselves to their maximum for the
  // checks below.
  for (DataTechnology& technology : CharacterData::Instance()->lsDataTechnology) technology.amount = technology.max;
  for (const UnitType type : kTrainableTypes) {
    for (const UnitSkin skin : AllOf<UnitSkin>()) {
      for (const TalentData& talent : Tables().talent_data.TalentsOf(type)) {
        Army().SetEquipSkin(type, skin);
        // Puts the same talent into all three slots, which stacks its effect as high as the slots
        // allow.
        for (int slot = 0; slot < 3; ++slot) Army().SetTalent(type, slot, talent.id);
        EXPECT_GT(Tables().Character(type).Price(), 0);
        // A new skin or talent that pushes any combination to 0.85 or beyond fails here.
        EXPECT_LT(Tables().Character(type).FinalRecievedDamage(), 0.85f);
      }
    }
  }
}

TEST_F(ShippedTables, EveryTranslationHasTheEnglishTextsPlaceholders) {
  // Matches the brace and the number only, so a placeholder with a format after its number counts
  // the same as a plain one.
  const std::regex placeholder(R"(\{\d+)");
  const auto placeholdersOf = [&](const std::string& text) {
    // A set, so a translation may reorder or repeat placeholders but not drop or add one.
    return std::set<std::string>(std::sregex_token_iterator(text.begin(), text.end(), placeholder), {});
  };
  for (const std::string& feature : ListResources("data/language", ".txt")) {
    std::string previousKey;
    for (const Row& row : LoadTable<Row>("language/" + feature + ".txt")) {
      // Sorted, so that texts added on two branches merge.
      EXPECT_LT(previousKey, row.Text("KEY")) << feature;
      previousKey = row.Text("KEY");
      for (const LanguageAsset& language : kLanguages) {
        const std::string& text = row.Text(language.lang_code);
        EXPECT_TRUE(!text.empty() && placeholdersOf(text) == placeholdersOf(row.Text("EN")))
            << row.Text("KEY") << " in " << language.lang_code;
      }
    }
  }
}

}  // namespace
}  // namespace sf
