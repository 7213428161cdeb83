#pragma once

#include <string>
#include <vector>

#include "foundation/army/talent_effect.h"
#include "foundation/tables/row.h"

namespace sf {

/// One row of the unit-skin table: a price, and effects with the percentage at the same position.
struct SkinProperty {
  SkinProperty() = default;
  explicit SkinProperty(const Row& row);

  /// The percentage by which this skin changes a stat; 0 if it does not.
  float Percent(TalentEffect effect) const;
  /// In the current language, with its numbers filled in.
  std::string LocalizedDescription() const;

  int Id = 0;
  /// In upper case.
  std::string Name;
  UnitSkin type = UnitSkin::NONE;
  int price = 0;
  /// The price is in gems, not gold.
  bool gemUnlock = false;
  std::vector<float> value;
  std::vector<TalentEffect> talentValue;
};

/// The unit types that own one skin.
struct SkinUnlock {
  UnitSkin type = UnitSkin::NONE;
  std::vector<UnitType> unitUnlockedList;
};

/// The unit-skin catalogue, and which types own which skins. What each type wears is kept by UnitUpgrade.
class SkinData {
 public:
  SkinData();

  /// The skin that the table calls so, such as GOLD for "Golden"; NONE for any other name.
  static UnitSkin GetType(std::string_view displayName);
  /// A skin that the table lacks is free and has no effect.
  const SkinProperty& GetSkinProperty(UnitSkin skin) const;
  int GetPrice(UnitSkin skin) const { return GetSkinProperty(skin).price; }
  bool IsUnlockByGem(UnitSkin skin) const { return GetSkinProperty(skin).gemUnlock; }

  bool IsUnlock(UnitType unit, UnitSkin skin) const;
  /// How many trainable types own a skin.
  int OwnerCount(UnitSkin skin) const;
  /// Stores and uploads the ownership, even if the type had the skin already.
  void Unlock(UnitType unit, UnitSkin skin);

  /// In the order of UnitSkin.
  std::vector<SkinProperty> SkinPropertyData;

 private:
  void AddOwner(UnitType unit, UnitSkin skin);
  void MigrateOlderRecords();
  void Save() const;

  std::vector<SkinUnlock> skinUnlockData_;
};

}  // namespace sf
