#pragma once

#include <vector>

#include "foundation/levels/level.h"

namespace sf {

/// When a trainable type joins the army, and how a screen shows it.
struct LevelUnlockUnit {
  UnitType unitType = UnitType::GOAL;
  UnitSkin unitSkin = UnitSkin::NONE;
  bool wasUnlock = false;
  /// The number of campaign levels that must be won first.
  int levelUnlock = 0;
  int levelOfUnit = 0;
};

/// The campaign's levels, the special level, and the order in which the units unlock.
class CampaignData {
 public:
  CampaignData();

  /// The level at an index, or the nearest one; null only if the table is empty.
  Level* GetLevel(int index);
  /// Null for a type that is not trainable.
  const LevelUnlockUnit* levelUnlockPlayer(UnitType type) const;

  std::vector<Level> Levels;
  /// The showpiece battle of PLAY_MODE::SPECIAL_LEVEL.
  Level specialLevel;
  /// One entry for each trainable type, with skin and `wasUnlock` as they were at launch.
  std::vector<LevelUnlockUnit> levelUnlockUnitsPlayer;
};

}  // namespace sf
