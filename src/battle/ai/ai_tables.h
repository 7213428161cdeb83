#pragma once

#include "engine/core/node.h"
#include "foundation/tables/row.h"
#include "foundation/types/unit_types.h"

namespace sf {

/// How many units of a kind a formation keeps on the field.
struct FormationEntry {
  UnitType type = UnitType::SWORD;
  int count = 0;

  bool operator==(const FormationEntry&) const = default;
};

/// The make-up of an army, in the order in which it is trained.
using AIFormation = std::vector<FormationEntry>;

/// Reads "code_count,code_count", with codes from 0 = MINER to 5 = GIANT. Throws a ParseError at any other code, a
/// negative count, a kind that comes twice, or an army without a fighter.
AIFormation ParseFormation(std::string_view text);

/// The armies that PvP opponents and survival waves are made of.
struct AIFormationData {
  AIFormationData();

  /// Takes the remote strategy as it is stored, formations joined by blanks; while there is none, the shipped table.
  /// Bad text leaves the list as it was.
  void InitData();

  std::vector<AIFormation> listFormations;
};

/// The designers' reference thresholds. A battle takes its own from its level.
struct AIConfigData {
  AIConfigData();

  /// `id` is from 1 to 4.
  float GetAttackValue(int id) const { return listValueAttack.at(id - 1); }
  float GetRetreatValue(int id) const { return listValueRetreat.at(id - 1); }

  std::array<float, 4> listValueAttack{};
  std::array<float, 4> listValueRetreat{};
};

/// The enemy commander's tables.
class AITables : public Singleton<AITables> {
 public:
  AITables();
  /// Made on first use; it ends with the rest of the game's data.
  static AITables* Instance();

  AIFormationData formationData;
  AIConfigData configData;
  /// The designers' reference list of the enemy's skins. A battle takes its own from its level.
  std::vector<Row> skinData;
};

}  // namespace sf
