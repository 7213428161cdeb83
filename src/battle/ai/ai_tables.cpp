/*
 * Loads the tables that the enemy commander draws on: formations, reference thresholds and skins.
 * Remote and shipped formations pass through the same ParseFormation and so obey the same rules.
 * AITables holds all three and is made under the DataManager when first asked for.
 */
#include "battle/ai/ai_tables.h"

#include "engine/core/log.h"
#include "foundation/game_data.h"
#include "foundation/tables/table.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

// "0_3" gives three miners. A code outside the trainable kinds finds no type and is refused, like
// a negative count or a third part.
FormationEntry ParseEntry(std::string_view text) {
  const std::vector<int> parts = ParseList(text, RequireInt, '_');
  const UnitType* type = ElementAt(kTrainableTypes, parts.front());
  if (parts.size() != 2 || !type || parts.back() < 0) {
    throw ParseError(fmt::format("\"{}\" is not a unit's code and a count", text));
  }
  return {*type, parts.back()};
}

std::vector<AIFormation> ShippedFormations() {
  return LoadTable("AIFormationData.txt", [](const Row& row) { return row.Read("Units", ParseFormation); });
}

}  // namespace

AIFormation ParseFormation(std::string_view text) {
  const AIFormation formation = ParseList(text, ParseEntry);
  for (const FormationEntry& entry : formation) {
    // FindBy gives the first entry of a kind, so an entry that is not its own first match is a
    // repeat: in "1_5,1_3" the second entry finds the first.
    if (FindBy(formation, &FormationEntry::type, entry.type) != &entry) {
      throw ParseError(fmt::format("\"{}\" has {} twice", text, NameOf(entry.type)));
    }
  }
  // A survival wave made of such a formation would never come, and never be beaten.
  const auto fights = [](const FormationEntry& entry) { return entry.type != UnitType::MINER && entry.count > 0; };
  if (std::ranges::none_of(formation, fights)) throw ParseError(fmt::format("\"{}\" has no fighters", text));
  return formation;
}

AIFormationData::AIFormationData() {
  InitData();
  // InitData leaves the list alone when the remote text is bad, and during construction that means
  // empty.
  if (listFormations.empty()) listFormations = ShippedFormations();
}

void AIFormationData::InitData() {
  const std::string strategy = AppConfig::Instance()->PVP_STRATEGY();
  try {
    // Blanks part the formations, commas the entries and underscores the code from the count. The
    // list is assigned after the whole text has been read, so one bad formation discards the
    // entire strategy rather than leaving half of it.
    listFormations = strategy.empty() ? ShippedFormations() : ParseList(strategy, ParseFormation, ' ');
  } catch (const ParseError& error) {
    Log::Warning("The remote strategy is ignored: {}", error.what());
  }
}

AIConfigData::AIConfigData() {
  const auto valuesOf = [](const Row& row) {
    return std::array{row.Float("value_1"), row.Float("value_2"), row.Float("value_3"), row.Float("value_4")};
  };
  // A row with another Order changes nothing.
  const auto read = [&](const Row& row) {
    if (row.Text("Order") == "Attack") listValueAttack = valuesOf(row);
    if (row.Text("Order") == "Retreat") listValueRetreat = valuesOf(row);
  };
  ForEachRow("AIConfigData.txt", read, valuesOf);
}

AITables::AITables() : skinData(LoadTable<Row>("AISkinData.txt")) {}

AITables* AITables::Instance() {
  // Asks the base class, whose lookup is null until the tables exist; the unqualified name would
  // call this function again without end.
  return Singleton::Instance() ? Singleton::Instance() : DataManager::Instance()->Add<AITables>();
}

}  // namespace sf
