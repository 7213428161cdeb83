#pragma once

#include <string>
#include <vector>

#include "foundation/types/unit_types.h"

namespace sf {

/// One line of the upgrade panel, such as "Health: 110 > 120 (+11)": now, after the next upgrade, and from talents.
struct UpgradeStat {
  enum class Kind { Health, Attack, Mining, Price, Income };

  Kind kind;
  float value;
  /// Rich text in the current language.
  std::string text;
};

/// For a trainable type, the minion, or GOAL for the statue.
std::vector<UpgradeStat> UpgradeStatsOf(UnitType type);

/// A miner's attack is his mining speed.
inline const char* AttackLabelKey(UnitType type) {
  return type == UnitType::MINER ? "unit_stats_mining_speed" : "unit_stats_atk_damage";
}

}  // namespace sf
