/*
 * Stores an opponent as JSON under a key, reads it back, and answers for a unit type's level, skin
 * and talent number. Load and Save must agree on the field names. Talents stay out of the round
 * trip: Save writes an empty object for them and Load does not read it.
 */
#include "foundation/army/player.h"

#include "foundation/storage/stored_json.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

template <class Read>
auto ByTypeFromJson(const Json& object, Read read) {
  std::map<UnitType, std::invoke_result_t<Read, const Json&>> values;
  // Calling value() on a name that is no UnitType throws, which ends the parse instead of dropping
  // that one entry.
  for (const auto& [name, value] : object.items()) values[EnumFromName<UnitType>(name).value()] = read(value);
  return values;
}

Json ByTypeToJson(const auto& values) {
  Json object = Json::object();
  // Keys are the enum's names, not its numbers, so reordering UnitType leaves stored records
  // readable, while renaming an entry does not.
  for (const auto& [type, value] : values) object[std::string(NameOf(type))] = value;
  return object;
}

}  // namespace

std::optional<Player> Player::Load(std::string_view key) {
  return ReadStoredJson(key, [](const Json& object) {
    Player player;
    // A name of another JSON kind, such as null, keeps the default, but a missing key makes at()
    // throw.
    if (object.at("Name").is_string()) player.Name = object.at("Name").get<std::string>();
    player.stastueConquerLevel = JsonInt(object.at("stastueConquerLevel"));
    player.skinStatue = JsonInt(object.at("skinStatue"));
    player.avatar = JsonInt(object.at("avatar"));
    player.isDefeated = object.at("isDefeated").get<bool>();
    player.unitConquerLevelDictionary = ByTypeFromJson(object.at("unitConquerLevelDictionary"), JsonInt);
    player.unitConquerSkinDictionary = ByTypeFromJson(object.at("unitConquerSkinDictionary"), JsonEnum<UnitSkin>);
    return player;
  });
}

void Player::Save(std::string_view key) const {
  StoreJson(key, {{"Name", Name},
                  {"stastueConquerLevel", stastueConquerLevel},
                  {"skinStatue", skinStatue},
                  {"avatar", avatar},
                  {"isDefeated", isDefeated},
                  {"unitConquerLevelDictionary", ByTypeToJson(unitConquerLevelDictionary)},
                  {"unitConquerSkinDictionary", ByTypeToJson(unitConquerSkinDictionary)},
                  {"unitConquerTalentDictionary", Json::object()}});
}

int Player::GetUnitLevel(UnitType type) const {
  // All statue parts share one level. Another type with no entry gets the default value.
  return IsStatuePart(type) ? stastueConquerLevel : ValueOrDefault(unitConquerLevelDictionary, type);
}

UnitSkin Player::GetUnitSkin(UnitType type) const { return ValueOrDefault(unitConquerSkinDictionary, type); }

float Player::GetUnitValueTalentByUnitType(UnitType type, TalentEffect effect) const {
  const auto talents = unitConquerTalentDictionary.find(type);
  if (talents == unitConquerTalentDictionary.end()) return 0;
  float last = 0;
  for (const TalentData& talent : talents->second) {
    for (int k = 0; k < TalentData::kPairs; ++k) {
      // A later match replaces an earlier one: 5 followed by 8 gives 8, where SumTalents for the
      // player's own units would give 13.
      if (talent.effect[k] == EffectFor(type, effect)) last = talent.value[k];
    }
  }
  return last;
}

}  // namespace sf
