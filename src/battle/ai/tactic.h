#pragma once

#include <span>

#include "battle/ai/ai_tables.h"

namespace sf {

struct Level;

/// Stands for "no formation" among the positions in the formation table. It is a candidate in every draw.
inline constexpr int kNoTactic = -1;

/// The formations to open a match with. Formation 1 needs seasoned swordsmen, formation 2 archers and spearmen.
std::vector<int> OpeningTactics(std::span<const AIFormation> formations, const Level& level);
/// The formations that have a kind; all of them for GOAL.
std::vector<int> TacticsWith(std::span<const AIFormation> formations, UnitType required);

/// Works round and round a formation, one unit of each kind in turn, and makes up for its losses.
class Tactic {
 public:
  /// Starts from the formation's full counts; an empty one is no tactic.
  void Follow(AIFormation formation) { missing_ = std::move(formation); }
  bool IsChosen() const { return !missing_.empty(); }
  bool Has(UnitType type) const;

  /// The kind whose turn it is. If none of it are missing, the turn passes on and the answer is GOAL.
  UnitType Next();
  /// Passes the turn on.
  void OnTrained(UnitType type);
  void OnLost(UnitType type);

 private:
  AIFormation missing_;
  size_t turn_ = 0;
};

}  // namespace sf
