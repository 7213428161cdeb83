#include "foundation/army/character_data.h"

#include "foundation/storage/keys.h"
#include "foundation/storage/stored_json.h"
#include "foundation/tables/table.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

/// The first research costs this much, and each one this much more than the last.
constexpr int kResearchPriceStep = 1000;

/// By technology. Damage taken and price stop early, because talents and skins lower them too.
constexpr std::array<int, kEnumCount<TechnologyType>> kHighestLevels{30, 30, 15, 15, 25, 15, 25, 25, 10};

DataTechnology TechnologyFromJson(const Json& object) {
  return {JsonEnum<TechnologyType>(object.at("technology")), JsonInt(object.at("amount")), JsonInt(object.at("level")),
          JsonInt(object.at("max"))};
}

Json TechnologyToJson(const DataTechnology& record) {
  return {{"technology", ToInt(record.technology)},
          {"amount", record.amount},
          {"level", record.level},
          {"max", record.max},
          {"Amount", record.amount}};
}

}  // namespace

CharacterData::CharacterData() : Singleton("CharacterData"), Characters(LoadTable<Character>("ChacterData.txt")) {
  // A table that broke off has been reported; blank records keep every look-up safe.
  Characters.resize(kEnumCount<UnitType>);
  LoadDataTechnology();
  SaveTechnologyData();
}

void CharacterData::LoadDataTechnology() {
  const auto stored = ReadStoredList(Const::TECHNOLOGY, TechnologyFromJson);
  for (const TechnologyType type : AllOf<TechnologyType>()) {
    const auto* record = FindBy(stored, &sf::DataTechnology::technology, type);
    DataTechnology(type) =
        record ? *record : sf::DataTechnology{.technology = type, .max = kHighestLevels[ToInt(type)]};
  }
}

void CharacterData::SaveTechnologyData() const { StoreList(Const::TECHNOLOGY, lsDataTechnology, TechnologyToJson); }

int CharacterData::GetGoldForUpgradeTechnology() const {
  double steps = 1;
  for (const auto& record : lsDataTechnology) steps += std::max(0, record.level);
  return RoundToInt(steps * kResearchPriceStep);
}

float CharacterData::Share(TechnologyType type, float value) const {
  return static_cast<float>(lsDataTechnology[ToInt(type)].amount * 0.01 * value);
}

}  // namespace sf
