/*
 * Draws up the formations the enemy may choose from, as positions in the table, and then tells
 * which kind to train next by keeping count of what the chosen formation still lacks.
 */
#include "battle/ai/tactic.h"

#include "battle/ai/decisions.h"
#include "foundation/levels/level.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

constexpr int kSwordRush = 1;
constexpr int kSwordRushLevel = 10;
constexpr int kShieldWall = 2;

}  // namespace

std::vector<int> OpeningTactics(std::span<const AIFormation> formations, const Level& level) {
  std::vector<int> candidates = TacticsWith(formations, UnitType::GOAL);
  const ReinforceUnit* swordsmen = FindBy(level.enemyUnits, &ReinforceUnit::type, UnitType::SWORD);
  // Erases by value, not by place, so dropping 1 leaves 2 standing for the same formation. A level
  // that lists no swordsmen keeps 1.
  if (swordsmen && swordsmen->level < kSwordRushLevel) std::erase(candidates, kSwordRush);
  if (!CheckUnitAllowed(level, UnitType::ARCHER) || !CheckUnitAllowed(level, UnitType::SPEAR)) {
    std::erase(candidates, kShieldWall);
  }
  return candidates;
}

std::vector<int> TacticsWith(std::span<const AIFormation> formations, UnitType required) {
  std::vector<int> candidates;
  for (int index = 0; index < std::ssize(formations); ++index) {
    if (required == UnitType::GOAL || FindBy(formations[index], &FormationEntry::type, required)) {
      candidates.push_back(index);
    }
  }
  candidates.push_back(kNoTactic);
  return candidates;
}

bool Tactic::Has(UnitType type) const { return FindBy(missing_, &FormationEntry::type, type); }

UnitType Tactic::Next() {
  // Needs a chosen formation, since an empty one would mean a division by zero. Follow doesn't
  // reset turn_, so it can exceed the size: with three entries, turn 7 is entry 1.
  const FormationEntry& entry = missing_[turn_ % missing_.size()];
  if (entry.count > 0) return entry.type;
  ++turn_;
  return UnitType::GOAL;
}

void Tactic::OnTrained(UnitType type) {
  if (FormationEntry* entry = FindBy(missing_, &FormationEntry::type, type)) --entry->count;
  ++turn_;
}

void Tactic::OnLost(UnitType type) {
  if (FormationEntry* entry = FindBy(missing_, &FormationEntry::type, type)) ++entry->count;
}

}  // namespace sf
