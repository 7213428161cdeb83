#pragma once

#include <array>
#include <vector>

#include "engine/core/node.h"
#include "foundation/army/character.h"
#include "foundation/army/statue.h"

namespace sf {

/// How far one technology has been researched.
struct DataTechnology {
  TechnologyType technology{};
  /// The bonus, in percent; for BonusGoldTech, in gold per second.
  int amount = 0;
  int level = 0;
  /// The highest level.
  int max = 0;
};

/// The character table, and the state of the research that raises its stats.
class CharacterData : public Singleton<CharacterData> {
 public:
  CharacterData();

  const Character& GetData(UnitType type) const { return Characters[ToInt(type)]; }
  sf::Statue Statue() const { return sf::Statue(GetData(UnitType::GOAL)); }

  /// Whoever changes a record calls SaveTechnologyData.
  sf::DataTechnology& DataTechnology(TechnologyType type) { return lsDataTechnology[ToInt(type)]; }
  void SaveTechnologyData() const;
  /// The price of the next research.
  int GetGoldForUpgradeTechnology() const;

  /// What a technology's percentage makes of a value.
  float Share(TechnologyType type, float value) const;
  /// What research adds to a battle's gold reward, to a miner's bag, and to the statue's gold per second.
  float PLayingGold(int gold) const { return Share(TechnologyType::PlayingGoldTech, static_cast<float>(gold)); }
  float GoldBagSize(int size) const { return Share(TechnologyType::GoldBagSizeTech, static_cast<float>(size)); }
  float BonusGold() const { return static_cast<float>(lsDataTechnology[ToInt(TechnologyType::BonusGoldTech)].amount); }

  /// One for every UnitType, in its order.
  std::vector<Character> Characters;
  /// One for every TechnologyType, in its order.
  std::array<sf::DataTechnology, kEnumCount<TechnologyType>> lsDataTechnology;

 private:
  void LoadDataTechnology();
};

}  // namespace sf
