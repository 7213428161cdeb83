/*
 * Sets up the endless ladder from its table and the treasure stages from fixed ranges, and clears
 * the day's play counters when a new day has begun. The treasure armies have no numbers until
 * ResetListUnitTreasure draws them.
 */
#include "foundation/levels/daily_challenges_data_manager.h"

#include "engine/platform/store.h"
#include "foundation/storage/stored_dates.h"
#include "foundation/tables/table.h"
#include "foundation/util/draws.h"

namespace sf {
namespace {

std::vector<std::vector<UnitRandomAmount>> TreasureStages() {
  using enum UnitType;
  return {{{SWORD, 4, 6}},
          {{SWORD, 5, 7}, {ARCHER, 2, 4}},
          {{SWORD, 5, 8}, {ARCHER, 3, 5}, {SPEAR, 2, 3}},
          {{SWORD, 6, 9}, {ARCHER, 4, 6}, {SPEAR, 3, 4}, {MAGE, 1, 2}},
          {{SWORD, 6, 9}, {ARCHER, 4, 6}, {SPEAR, 3, 5}, {MAGE, 1, 2}, {GIANT, 1, 2}}};
}

}  // namespace

// The endless rows are read with the flag that takes miners out of the player's units.
DailyChallengesDataManager::DailyChallengesDataManager()
    : Singleton("DailyChallengesDataManager"),
      listEndlessLevel(LoadTable("EndlessLevelData.txt", [](const Row& row) { return Level(row, true); })),
      listUnitTreasure(TreasureStages()) {
  if (StampIfNewDay(lastDayChallenge)) {
    for (const char* counter : {countCombat, countSurvival, countTreasure}) Prefs().SetInt(counter, 0);
  }
}

void DailyChallengesDataManager::ResetListUnitTreasure() {
  for (auto& stage : listUnitTreasure) {
    // Both ends can be drawn: a range of 4 to 6 gives 4, 5 or 6. Until the first call each amount
    // is 0.
    for (UnitRandomAmount& entry : stage) entry.amount = RandomInclusive(entry.minNum, entry.maxNum);
  }
}

}  // namespace sf
