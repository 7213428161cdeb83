#pragma once

#include <string>
#include <vector>

#include "foundation/tables/row.h"
#include "foundation/types/progress_types.h"

namespace sf {

/// One booster: its row of the booster table, and how many of it the player owns.
class Powerup {
 public:
  explicit Powerup(const Row& row);

  PowerupName Kind() const { return static_cast<PowerupName>(id); }
  /// In the current language.
  std::string LocalizedName() const;
  std::string LocalizedDescription() const;

  int Amount() const { return amount_; }
  /// Stores the counts of all boosters.
  void SetAmount(int amount);

  int id;
  /// In English, for analytics.
  std::string name;
  std::string description;
  /// The icon's image.
  std::string avatar;
  /// The icon as a rich-text tag.
  std::string stringSprite;
  /// In gems.
  int price;
  /// 0 to 2. Chests and gifts draw from ranks 0 and 1.
  int rank;
  /// In seconds.
  int duration;

 private:
  friend class PowerupData;

  int amount_ = 0;
};

/// The booster table. The owned counts are stored as one JSON array in the order of its rows.
class PowerupData {
 public:
  PowerupData();

  /// Null for an id, or a position, that the table lacks.
  Powerup* GetData(int id);
  Powerup* GetDataInList(int position);
  void SavePowerUp() const;

  std::vector<Powerup> Powerups;

 private:
  void LoadPowerUp();
};

}  // namespace sf
