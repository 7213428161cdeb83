/*
 * Turns a row of a level table into a Level and answers questions about its enemy. The small
 * parsers each read one kind of cell: some fall back to a default for an unknown value, while
 * others throw a ParseError when numbers are missing. The constructor runs them through the row,
 * then filters the player's units and splits the thresholds into attack and retreat. The lookups
 * at the end search the parsed lists, and differ in which list and which number they use.
 */
#include "foundation/levels/level.h"

#include <limits>

#include "foundation/util/lists.h"

namespace sf {
namespace {

using enum UnitType;

/// By the code that level tables give them.
constexpr std::array kCodedTypes{MINER,         SWORD,       ARCHER,        SPEAR,     MAGE,      GIANT,
                                 BOSS_SWORDMAN, BOSS_ARCHER, BOSS_SPEARMAN, BOSS_MAGE, BOSS_GIANT};
/// By the first number of an "enemy_statue" cell.
constexpr std::array kStatueKinds{"Swordman", "Archer", "Spearman", "Mage", "Giant"};
constexpr int kMainStatueKind = 999;

// Compares the code as text with each index, so "1" is SWORD and "10" is BOSS_GIANT, while "01" or
// a word matches nothing and gives GOAL. The order of kCodedTypes is therefore part of the table
// format.
UnitType TypeOfCode(std::string_view code) {
  for (size_t i = 0; i < kCodedTypes.size(); ++i) {
    if (code == std::to_string(i)) return kCodedTypes[i];
  }
  return GOAL;
}

std::vector<ReinforceUnit> ParseEntries(std::string_view cell) {
  // Both a blank cell and the word "empty" mean no entries.
  if (cell.empty() || cell == "empty") return {};
  return ParseList(cell, ReinforceUnit::Parse);
}

std::array<float, 4> ParseThresholds(std::string_view cell) {
  const std::vector<std::string> parts = Split(cell, '_');
  // Parts after the fourth are ignored.
  if (parts.size() < 4) throw ParseError("four numbers joined by \"_\" are needed");
  return {RequireFloat(parts[0]), RequireFloat(parts[1]), RequireFloat(parts[2]), RequireFloat(parts[3])};
}

AIType ParseAiType(std::string_view cell) {
  const int value = RequireInt(cell);
  // A number outside the enum becomes NORMAL. The check takes DAILY_TREASURE as the highest value,
  // so a new type placed after it would be turned into NORMAL too.
  return value >= 0 && value <= ToInt(AIType::DAILY_TREASURE) ? static_cast<AIType>(value) : AIType::NORMAL;
}

UnitSkin SkinNamed(std::string_view name) { return EnumFromName<UnitSkin>(name).value_or(UnitSkin::NONE); }

// Searches from the back, so of several entries for one type the last one counts. A type without
// an entry gives a default ReinforceUnit.
ReinforceUnit LastEntryOf(const std::vector<ReinforceUnit>& entries, UnitType type) {
  const auto found = std::ranges::find(entries.rbegin(), entries.rend(), type, &ReinforceUnit::type);
  return found == entries.rend() ? ReinforceUnit{} : *found;
}

}  // namespace

ReinforceUnit ReinforceUnit::Parse(std::string_view entry) {
  const std::vector<std::string> parts = Split(entry, '_');
  // An entry has one of three forms: "1" is a SWORD with default numbers, "1_5" adds the amount 5,
  // and "1_3_5" has level 3 and amount 5. With more parts only the type is taken.
  ReinforceUnit unit{.type = TypeOfCode(parts[0])};
  if (parts.size() == 3) unit.level = RequireInt(parts[1]);
  if (parts.size() == 2 || parts.size() == 3) unit.amount = RequireInt(parts.back());
  return unit;
}

// Joins a kind and a number into a name: "2_3" gives "Spearman3". A kind that is unknown or not a
// number becomes "Swordman", and a second part that is not a number becomes 0. For the main statue
// the second part must be there but is not used.
std::string ParseStatueName(std::string_view cell) {
  const std::vector<std::string> parts = Split(cell, '_');
  if (parts.size() < 2) throw ParseError("two numbers joined by \"_\" are needed");
  const int kind = ParseInt(parts[0]).value_or(0);
  if (kind == kMainStatueKind) return "tuong_main3";
  const auto* name = ElementAt(kStatueKinds, kind);
  return (name ? *name : kStatueKinds.front()) + std::to_string(ParseInt(parts[1]).value_or(0));
}

// The rewards are held by shared pointers, so copies of a level share the same lists. A blank
// "wave_number" is caught before it is read as a number and gives 0.
Level::Level(const Row& row, bool isEndless)
    : id(row.Int("id")),
      type(row.Text("level_type")),
      time(row.Int("time")),
      map_id(row.Int("map_id")),
      level_message(row.Text("level_message")),
      gold_start(row.Int("gold_start")),
      player_gold_extra(row.Float("player_gold_extra")),
      start_miner(row.Int("start_miner")),
      maxGoldPile(row.Int("max_gold_pile")),
      playerUnits(row.List("player_allow", TypeOfCode)),
      winRewards(std::make_shared<RewardList>(row.Read("win_reward", ParseRewards))),
      loseRewards(std::make_shared<RewardList>(row.Read("lose_reward", ParseRewards))),
      enemyUnits(row.Read("enemy_allow", ParseEntries)),
      enemyStartUnits(row.Read("enemy_army", ParseEntries)),
      reinforcements(row.Read("reinforcement", ParseEntries)),
      enemy_gold_extra(row.Float("enemy_gold_extra")),
      enemy_max_population(row.Int("enemy_max_population")),
      enemy_miner_limit(row.Int("enemy_miner_limit")),
      enemy_freeze_time(static_cast<float>(row.Int("enemy_freeze_time"))),
      wave_number(row.Text("wave_number").empty() ? 0 : row.Int("wave_number")),
      ai_type(row.Read("ai_type", ParseAiType)),
      enemy_statue(row.Read("enemy_statue", ParseStatueName)),
      enemy_statue_hp(row.Int("enemy_statue_hp")),
      hp_call_reinforcement(row.Float("hp_call_reinforcement")),
      immortal_time(row.Int("immortal_time")),
      enemySkin(SkinNamed(ToUpper(row.Text("enemy_skin")))),
      listUnitSkins(row.List("enemy_skins", SkinNamed)) {
  // Types that cannot be trained are dropped without an error, so a boss code in "player_allow"
  // has no effect. An endless level also loses its miners.
  std::erase_if(playerUnits, [&](UnitType unit) { return !IsTrainable(unit) || (isEndless && unit == MINER); });
  // The cell lists the attack pair first: "0.2_0.3_0.1_0.05" attacks with 0.2 and 0.3 and retreats
  // with 0.1 and 0.05.
  const auto [attack1, attack2, retreat1, retreat2] = row.Read("ai_config", ParseThresholds);
  listValueAttack = {attack1, attack2};
  listValueRetreat = {retreat1, retreat2};
}

// The level stands in the amount here, since an "enemy_allow" entry of two parts puts its second
// number there: "1_4" allows SWORD at level 4.
int Level::GetEnemyUnitLevel(UnitType unit) const { return LastEntryOf(enemyUnits, unit).amount; }

// Finds the allowed type whose enum number is closest to the wanted one. On a tie the higher type
// wins in either order of the list: for 3, with 2 and 4 allowed, the result is 4. An empty list
// gives GOAL.
UnitType Level::GetEnemyUnit(UnitType wanted) const {
  UnitType nearest = GOAL;
  int bestDistance = std::numeric_limits<int>::max();
  for (const ReinforceUnit& entry : enemyUnits) {
    const int distance = std::abs(ToInt(entry.type) - ToInt(wanted));
    if (distance < bestDistance || (distance == bestDistance && entry.type > wanted)) {
      nearest = entry.type;
      bestDistance = distance;
    }
  }
  return nearest;
}

// Reads the real level field, which only an entry of three parts fills; a type with no
// reinforcement gives 0.
int Level::GetEnemyReinforceLevel(UnitType unit) const {
  const ReinforceUnit* entry = FindBy(reinforcements, &ReinforceUnit::type, unit);
  return entry ? entry->level : 0;
}

// Looks in the starting army from the "enemy_army" cell, not in the reinforcements.
ReinforceUnit Level::GetReinforceEnemyUnit(UnitType unit) const { return LastEntryOf(enemyStartUnits, unit); }

}  // namespace sf
