#pragma once

#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "foundation/levels/level.h"

namespace sf {

/// A type in a treasure stage's army, whose number is drawn anew for each challenge.
struct UnitRandomAmount {
  UnitType type = UnitType::GOAL;
  int minNum = 0;
  int maxNum = 0;
  int amount = 0;
};

/// Carries the level of the next challenge or endless battle into the battle scene, and holds the endless ladder.
class DailyChallengesDataManager : public Singleton<DailyChallengesDataManager> {
 public:
  // Stored keys: the date of the last reset, and how often each challenge has been played since.
  static constexpr char lastDayChallenge[] = "LAST_DAY_DAILY_CHALLENGE";
  static constexpr char countCombat[] = "COUNT_TIMES_COMBAT";
  static constexpr char countSurvival[] = "COUNT_TIMES_SURVIVAL";
  static constexpr char countTreasure[] = "COUNT_TIMES_TREASURE";

  /// On a new day, resets the three counters.
  DailyChallengesDataManager();

  /// Draws the amounts of every treasure stage.
  void ResetListUnitTreasure();

  /// Set by the screen that starts the battle. A retry reads it again.
  std::optional<Level> ChallengeLevel;
  std::vector<Level> listEndlessLevel;
  /// A survival wave's units are of level wave * step + 1.
  int unitLevelStepSurvival = 0;

  int treasureStage = 0;
  /// The battle gold that the player takes into the next treasure stage.
  int treasureGoldRemain = 0;
  std::vector<std::vector<UnitRandomAmount>> listUnitTreasure;
};

}  // namespace sf
