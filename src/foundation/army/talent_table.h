#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/army/talent_effect.h"
#include "foundation/tables/row.h"

namespace sf {

/// One talent: up to three effects, each with the number at the same position.
struct TalentData {
  static constexpr int kPairs = 3;

  TalentData() = default;
  explicit TalentData(const Row& row);

  /// In the current language; the description with its numbers filled in.
  std::string LocalizedName() const;
  std::string LocalizedDescription() const;

  int id = 0;
  /// GOAL for the statue.
  UnitType unit = UnitType::GOAL;
  /// The unit's level as the screens count it, from 1.
  int unlockLevel = 0;
  std::string name;
  TalentType type = TalentType::Common;
  std::array<TalentEffect, kPairs> effect{};
  std::array<float, kPairs> value{};
};

/// The talent table: ten talents for each trainable type and ten for the statue.
class TalentGSheet {
 public:
  TalentGSheet();
  explicit TalentGSheet(const std::vector<TalentData>& talents);

  /// By rising unlock level. The statue's are under GOAL.
  std::span<const TalentData> TalentsOf(UnitType type) const;
  /// Null if there is no such talent.
  const TalentData* GetTalentDataByID(int id) const;
  const TalentData* GetTalentDatabyIndexType(UnitType type, int index) const;
  /// A talent's position among those of its unit; -1 if it is not one of them.
  int GetSourceIndex(const TalentData& talent) const;

 private:
  std::map<UnitType, std::vector<TalentData>> talents_;
};

}  // namespace sf
