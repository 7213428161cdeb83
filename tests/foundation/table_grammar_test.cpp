/*
 * Fixes the small grammars in which the design tables are written: CSV pages, reward tokens, level
 * cells and skin columns, along with the weighted draw and the bearing helper. Text becomes rows,
 * and typed readers such as Row::Int then turn cells into values or throw a ParseError. The level
 * and skin tests start from a shipped row and replace only the cells under test, so the remaining
 * columns stay valid.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "foundation/army/skin_data.h"
#include "foundation/levels/level.h"
#include "foundation/tables/csv.h"
#include "foundation/tables/design_sheet.h"
#include "foundation/util/draws.h"
#include "foundation/util/helper.h"

namespace sf {
namespace {

using enum UnitType;

/// A shipped table's first row, with some cells replaced.
Row FirstRowWith(const char* file, Row changed) {
  const std::vector<Row> rows = ParseRows(ReadFile(ResourcePath("data") / file).value());
  // The changed cells are already in the row, and Add keeps the first value of a column, as the
  // a,a,b case of the Csv test shows. Adding the shipped cells second therefore fills only the
  // gaps.
  for (const auto& [column, text] : rows.front().Cells()) changed.Add(column, text);
  return changed;
}

Level LevelWith(Row changed, bool isEndless = false) {
  return Level(FirstRowWith("CampaignData.txt", std::move(changed)), isEndless);
}

// A newline at the end starts one more row, which holds just an empty first column. A row may have
// fewer cells than the header, but one with more throws.
TEST(TableGrammar, Csv) {
  const std::pair<const char*, const char*> cases[] = {
      {"a,b\r\n1,2\r\n3,4", R"([{"a":"1","b":"2"},{"a":"3","b":"4"}])"},
      {"a,b\n1,2\n", R"([{"a":"1","b":"2"},{"a":""}])"},
      {"a,b\n\"x,\ny\",\"say \"\"hi\"\" twice\"", R"([{"a":"x,\ny","b":"say \"hi\" twice"}])"},
      {"a,a,b\n1,2,\"\"", R"([{"a":"1","b":""}])"},
      {"", "[]"}};
  for (const auto& [csv, json] : cases) EXPECT_EQ(RowsToText(ParseCsv(csv)), RowsToText(ParseRows(json))) << csv;
  EXPECT_THROW(ParseCsv("a\n1,2"), ParseError);
}

// Rows are handed over one by one, so the 1 has been read before the bad cell throws. Row numbers
// start at 1 below the header.
TEST(TableGrammar, BadCellEndsTheTableAndIsNamed) {
  std::vector<int> read;
  try {
    ReadRows(ParseCsv("n\n1\nx\n3"), [&](const Row& row) { read.push_back(row.Int("n")); });
    FAIL();
  } catch (const ParseError& error) {
    EXPECT_STREQ(error.what(), R"(row 2, column "n": "x" is not a whole number)");
  }
  EXPECT_EQ(read, std::vector{1});
}

// Every row has to pass the check before the file is touched: the second page fails only in its
// last row, yet the stored 1 survives. A page without rows is refused too.
TEST(TableGrammar, FetchReplacesATableOnlyWithSoundRows) {
  const auto file = std::filesystem::path(testing::TempDir()) / fmt::format("fetched_{}.txt", getpid());
  const RowReader check = [](const Row& row) { row.Int("n"); };
  WriteFetchedTable(file, "n\n1", check);
  for (const char* page : {"<html>\nNot found", "n\n2\nx", ""}) {
    EXPECT_THROW(WriteFetchedTable(file, page, check), ParseError);
  }
  EXPECT_EQ(ParseRows(ReadFile(file).value()).at(0).Int("n"), 1);
  std::filesystem::remove(file);
  EXPECT_EQ(SheetExportUrl("sheets.example", "a/b&c", 7),
            "https://sheets.example/spreadsheets/d/a%2Fb%26c/export?format=csv&id=a%2Fb%26c&gid=7");
}

// A booster without an amount counts as one. An unknown kind is read as gold, a token with too
// many parts gives 0 gold, and an amount that is no number throws.
TEST(TableGrammar, RewardTokens) {
  const std::pair<const char*, RewardList> cases[] = {
      {"gold_100,gem_5", {GameReward::Gold(100), GameReward::Gem(5)}},
      {"booster_7_2", {GameReward::Booster(PowerupName::HealAll, 2)}},
      {"booster_1", {GameReward::Booster(PowerupName::MinerGoldRush, 1)}},
      {"gems_10", {GameReward::Gold(10)}},
      {"gold_1_2_3", {GameReward::Gold(0)}},
      {"", {GameReward::Gold(0)}}};
  for (const auto& [tokens, rewards] : cases) EXPECT_EQ(ParseRewards(tokens), rewards) << tokens;
  EXPECT_THROW(ParseRewards("gem_many"), ParseError);
}

// Types that cannot be played, such as 7, are dropped, and an endless level also drops the miner.
// In enemy_army a third part changes the meaning of the second: 3_2_5 yields {SPEAR, 5, 2}, with
// the last part stored first. Case is ignored in enemy_skin but not in enemy_skins, where "ice"
// becomes NONE.
TEST(TableGrammar, LevelCells) {
  EXPECT_EQ(LevelWith({{"player_allow", "0,1,7"}}).playerUnits, (std::vector{MINER, SWORD}));
  EXPECT_EQ(LevelWith({{"player_allow", "0,1,7"}}, true).playerUnits, std::vector{SWORD});
  EXPECT_EQ(LevelWith({{"enemy_army", "3_5,3_2_5,11_1"}}).enemyStartUnits,
            (std::vector<ReinforceUnit>{{SPEAR, 5, 0}, {SPEAR, 5, 2}, {GOAL, 1, 0}}));
  EXPECT_EQ(LevelWith({{"enemy_skin", "gold"}}).GetEnemySkin(), UnitSkin::GOLD);
  EXPECT_EQ(LevelWith({{"enemy_skins", "GOLD,ice"}}).listUnitSkins, (std::vector{UnitSkin::GOLD, UnitSkin::NONE}));
  for (const auto& [cell, name] : {std::pair("2_5", "Spearman5"), {"999_1", "tuong_main3"}, {"x_1", "Swordman1"}}) {
    EXPECT_EQ(ParseStatueName(cell), name);
  }
  const Row::Cell badCells[] = {
      {"time", ""}, {"enemy_statue", "2"}, {"ai_config", "1_2_3"}, {"enemy_freeze_time", "1.5"}};
  for (const Row::Cell& cell : badCells) EXPECT_THROW(LevelWith({cell}), ParseError) << cell.first;
}

// SPEAR is type 3 and wins over type 1 in either order of the list, whereas type 4 loses to type
// 1. A cell that names no type leaves GOAL.
TEST(TableGrammar, EnemyFallsBackOnTheNearestAllowedType) {
  for (const auto& [allowed, type] :
       {std::pair("1_0,3_0", SPEAR), {"3_0,1_0", SPEAR}, {"1_0,4_0", SWORD}, {"empty", GOAL}}) {
    EXPECT_EQ(LevelWith({{"enemy_allow", allowed}}).GetEnemyUnit(ARCHER), type) << allowed;
  }
}

// The 7 in value_2 is never reached, because value_1 comes from the shipped row and ends the list.
TEST(TableGrammar, SkinValuesEndAtTheFirstZero) {
  const SkinProperty skin(FirstRowWith(
      "PriceOfSkin.txt", {{"Name", "Tree"}, {"Gem", "300"}, {"value_0", "5"}, {"effect_0", "ATK"}, {"value_2", "7"}}));
  EXPECT_EQ(skin.type, UnitSkin::LEAF);
  EXPECT_TRUE(skin.gemUnlock);
  EXPECT_EQ(skin.value, std::vector{5.0f});
  EXPECT_EQ(skin.Percent(TalentEffect::ATK), 5);
}

TEST(Helper, BearingsRunFromYTowardsX) {
  const std::array<float, 3> cases[] = {{0, 1, 0}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}, {-1, 1, 315}, {0, 0, 0}};
  for (const auto& [x, y, bearing] : cases) EXPECT_NEAR(Helper::AngleBetweenTwoPoint(0, 0, x, y), bearing, 1e-3);
}

TEST(Draws, EachIndexComesInProportionToItsWeight) {
  const Engine engine;
  const float weights[] = {0, 3, 1};
  std::array<int, 3> drawn{};
  for (int i = 0; i < 4000; ++i) ++drawn.at(LoadRandomByWeight(weights));
  EXPECT_EQ(drawn[0], 0) << "a weight of 0 is drawn only by a draw of exactly 0";
  // Over 4000 draws the share strays from 0.75 by about 0.007 as a rule, so 0.05 leaves ample room
  // for chance.
  EXPECT_NEAR(drawn[1] / 4000.0, 0.75, 0.05);
  const float none[] = {0, 0};
  EXPECT_EQ(LoadRandomByWeight(none), 0);
  const float one[] = {2};
  EXPECT_EQ(LoadRandomByWeight(one), 0);
}

}  // namespace
}  // namespace sf
