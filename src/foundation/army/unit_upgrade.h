#pragma once

#include <array>
#include <map>

#include "engine/core/node.h"
#include "foundation/types/unit_types.h"

namespace sf {

/// A slot holds a talent's id, or one of these.
inline constexpr int kEmptyTalentSlot = 0;
inline constexpr int kLockedTalentSlot = -1;
using TalentSlots = std::array<int, 3>;

/// The progress of the player's army: upgrade levels (from 0), talent slots and equipped skins. Every setter stores.
class UnitUpgrade : public Singleton<UnitUpgrade> {
 public:
  static constexpr char KEY_UNIT_UPGRADE[] = "unit_upgrade";
  static constexpr char KEY_UNIT_TALENT[] = "unit_talent";
  static constexpr char KEY_SKIN[] = "unit_skin";
  static constexpr char KEY_STATUE_UPGRADE[] = "statue_upgrade";

  UnitUpgrade();

  /// The statue's level for GOAL and BASE_ARCHER; 0 for a type that cannot be upgraded.
  int GetLevel(UnitType type) const;
  void SetLevel(UnitType type, int level);
  const std::map<UnitType, int>& GetPlayerUnitLevel() const { return levels_; }
  int StatueLevels() const { return statueLevel_; }
  void SetStatueLevels(int level);

  /// The statue's slots are under BASE_ARCHER. A type without slots answers with fresh ones, and cannot be set.
  TalentSlots GetTalent(UnitType type) const;
  void SetTalent(UnitType type, int slot, int id);

  /// Minions, statue archers and bosses wear NONE, and cannot be set.
  UnitSkin GetEquipSkinOf(UnitType type) const;
  void SetEquipSkin(UnitType type, UnitSkin skin);
  bool IsEquipSkin(UnitType type, UnitSkin skin) const { return skins_.contains(type) && skins_.at(type) == skin; }

 private:
  std::map<UnitType, int> levels_;
  std::map<UnitType, TalentSlots> talents_;
  std::map<UnitType, UnitSkin> skins_;
  int statueLevel_;
};

}  // namespace sf
