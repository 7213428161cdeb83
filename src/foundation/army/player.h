#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/army/talent_table.h"

namespace sf {

/// The profile of a PvP, conquest or tournament opponent: a generated army that stands in for another player.
struct Player {
  /// The profile stored under a key; nothing if it is absent or unreadable. Talents are not stored.
  static std::optional<Player> Load(std::string_view key);
  void Save(std::string_view key) const;

  /// The statue's level for GOAL and BASE_ARCHER; 0 for a type that is not listed.
  int GetUnitLevel(UnitType type) const;
  UnitSkin GetUnitSkin(UnitType type) const;
  /// The number of the type's last talent pair with this effect; an opponent's talents do not add up.
  float GetUnitValueTalentByUnitType(UnitType type, TalentEffect effect) const;

  std::string Name;
  /// The statue's level, from 0.
  int stastueConquerLevel = 0;
  /// The id of the statue's skin.
  int skinStatue = 0;
  /// A position in the opponent generator's pictures.
  int avatar = 0;
  bool isDefeated = false;
  std::map<UnitType, int> unitConquerLevelDictionary;
  std::map<UnitType, UnitSkin> unitConquerSkinDictionary;
  /// The statue's talents are under GOAL.
  std::map<UnitType, std::vector<TalentData>> unitConquerTalentDictionary;
};

}  // namespace sf
