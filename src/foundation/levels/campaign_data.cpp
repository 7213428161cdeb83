/*
 * Reads the campaign's levels and the special level from their tables, then records for each
 * trainable type its skin, its unlock state and the level that unlocks it. CharacterData must be
 * available by then, as its instance is used at once.
 */
#include "foundation/levels/campaign_data.h"

#include "foundation/army/character_data.h"
#include "foundation/tables/table.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

Level SpecialLevelFromRow(const Row& row) {
  Level level(row);
  level.specialPlayerLevel = row.Int("special_player_level");
  return level;
}

}  // namespace

CampaignData::CampaignData() : Levels(LoadTable<Level>("CampaignData.txt")) {
  if (const auto special = LoadTable("SpecialLevelData.txt", SpecialLevelFromRow); !special.empty()) {
    // Only the first row counts; without rows the special level keeps its defaults.
    specialLevel = special.front();
  }
  for (const UnitType type : kTrainableTypes) {
    const Character& unit = CharacterData::Instance()->GetData(type);
    levelUnlockUnitsPlayer.push_back({.unitType = type,
                                      .unitSkin = unit.GetSkin(),
                                      .wasUnlock = unit.IsUnlocked(),
                                      .levelUnlock = unit.level_unlock});
  }
}

Level* CampaignData::GetLevel(int index) {
  // With 10 levels, index -1 gives the first and 12 gives the one at 9. The empty case must come
  // first, since clamp needs an upper bound that is not below the lower.
  return Levels.empty() ? nullptr : &Levels[std::clamp(index, 0, static_cast<int>(Levels.size()) - 1)];
}

const LevelUnlockUnit* CampaignData::levelUnlockPlayer(UnitType type) const {
  return FindBy(levelUnlockUnitsPlayer, &LevelUnlockUnit::unitType, type);
}

}  // namespace sf
