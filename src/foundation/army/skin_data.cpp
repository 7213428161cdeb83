/*
 * Reads the skin catalogue from a table and keeps a list of ownership records, one per skin, each
 * naming the unit types that own it. The constructor loads the stored list, gives the plain look
 * to the trainable types and, if no list was stored yet, gathers the older per-skin records and
 * saves the result. After that, ownership changes through Unlock, which writes the list to the
 * preferences and passes the same text on for upload.
 */
#include "foundation/army/skin_data.h"

#include "foundation/hooks.h"
#include "foundation/language/game_language.h"
#include "foundation/storage/keys.h"
#include "foundation/storage/stored_json.h"
#include "foundation/tables/table.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

using enum UnitSkin;

constexpr int kValueColumns = 6;
constexpr char kMigratedKey[] = "RESAVE";

using DisplayName = std::pair<std::string_view, UnitSkin>;
// clang-format off
constexpr auto kDisplayNames = std::to_array<DisplayName>({
    {"Bronze", BRONZE}, {"Silver", SILVER}, {"Golden", GOLD}, {"Stone", STONE}, {"Bone", BONE}, {"Diamond", DIAMOND},
    {"Leaf", LEAF}, {"Tree", LEAF}, {"Ice", ICE}, {"Fire", FIRE}, {"Dragon", DRAGON}, {"Lost Tribe", LOSTTRIBE},
    {"Chaos Legion", CHAOSLEGION}, {"Rising Tomb", RISINGTOMB}, {"Jade Kingdom", JADEKINGDOM},
    {"Golden Army", GOLDENARMY}, {"Bloodmoon Demon", BLOODMOON}, {"Cursed Pirates", CURSEDPIRATES}});
// clang-format on

SkinUnlock UnlockFromJson(const Json& object, const char* skinMember, const char* ownersMember) {
  return {JsonEnum<UnitSkin>(object.at(skinMember)), JsonList(object.at(ownersMember), JsonEnum<UnitType>)};
}

// "type" and "unitUnlockedList" are the members that the constructor reads back, so they must keep
// these names; "Name" is written but not read here.
Json UnlockToJson(const SkinUnlock& record) {
  return {{"Name", NameOf(record.type)}, {"type", record.type}, {"unitUnlockedList", record.unitUnlockedList}};
}

}  // namespace

// The type is looked up from the table's own spelling, not from the upper-case Name, because
// kDisplayNames is in mixed case.
SkinProperty::SkinProperty(const Row& row)
    : Id(row.Int("Id")), Name(ToUpper(row.Text("Name"))), type(SkinData::GetType(row.Text("Name"))) {
  const int coins = row.Int("Coin");
  // A gold price wins over a gem price: Coin 0 with Gem 50 costs 50 gems, while Coin 200 with Gem
  // 50 costs 200 gold. With neither, the skin is free and gemUnlock stays false.
  price = coins > 0 ? coins : std::max(0, row.Int("Gem"));
  gemUnlock = coins <= 0 && price > 0;

  for (int i = 0; i < kValueColumns; ++i) value.push_back(row.Float(Format("value_{0}", i)));
  // The list ends at the first zero: 10, 5, 0, 3, 0, 0 keeps just 10 and 5. With no zero, nothing
  // is erased.
  value.erase(std::ranges::find(value, 0.0f), value.end());
  for (size_t i = 0; i < value.size(); ++i) {
    if (const auto effect = EffectOfKeyword(row.Text(Format("effect_{0}", i)))) talentValue.push_back(*effect);
  }
}

// An effect that is listed twice adds up, so 5 and 10 for the same effect give 15.
float SkinProperty::Percent(TalentEffect effect) const {
  float sum = 0;
  for (size_t i = 0; i < talentValue.size(); ++i) {
    if (talentValue[i] == effect) sum += value[i];
  }
  return sum;
}

std::string SkinProperty::LocalizedDescription() const {
  // A skin with fewer than three numbers passes empty text for the rest instead of reading past
  // the end of the list.
  const auto number = [&](size_t i) { return i < value.size() ? ToText(value[i]) : ""; };
  return GameLanguage::Get("skin_desc_" + ToLower(NameOf(type)), number(0), number(1), number(2));
}

SkinData::SkinData()
    : SkinPropertyData(LoadTable<SkinProperty>("PriceOfSkin.txt")),
      skinUnlockData_(ReadStoredList(
          Sync::SKINUNIT, [](const Json& object) { return UnlockFromJson(object, "type", "unitUnlockedList"); })) {
  // This runs at each start, before the check for a stored list, so a list that lacks these owners
  // is completed in memory.
  for (const UnitType unit : kTrainableTypes) AddOwner(unit, NONE);
  if (Prefs().HasKey(Sync::SKINUNIT)) return;
  MigrateOlderRecords();
  Save();
}

UnitSkin SkinData::GetType(std::string_view displayName) {
  const DisplayName* found = FindBy(kDisplayNames, &DisplayName::first, displayName);
  return found ? found->second : NONE;
}

const SkinProperty& SkinData::GetSkinProperty(UnitSkin skin) const {
  static const SkinProperty kPlain;
  // Rows are found by position, not by their type, so the table must follow the order of UnitSkin.
  // The fallback is static because a reference to it is returned.
  const SkinProperty* row = ElementAt(SkinPropertyData, ToInt(skin));
  return row ? *row : kPlain;
}

bool SkinData::IsUnlock(UnitType unit, UnitSkin skin) const {
  return std::ranges::any_of(skinUnlockData_, [&](const SkinUnlock& record) {
    return record.type == skin && Contains(record.unitUnlockedList, unit);
  });
}

int SkinData::OwnerCount(UnitSkin skin) const {
  return static_cast<int>(std::ranges::count_if(kTrainableTypes, [&](UnitType unit) { return IsUnlock(unit, skin); }));
}

void SkinData::Unlock(UnitType unit, UnitSkin skin) {
  AddOwner(unit, skin);
  Save();
}

void SkinData::AddOwner(UnitType unit, UnitSkin skin) {
  // Keeps a type from being listed twice under one skin, which also makes it harmless to add
  // owners again at each start.
  if (IsUnlock(unit, skin)) return;
  if (SkinUnlock* record = FindBy(skinUnlockData_, &SkinUnlock::type, skin)) {
    record->unitUnlockedList.push_back(unit);
  } else {
    skinUnlockData_.push_back({skin, {unit}});
  }
}

// The first versions of the game kept a key for each skin, and called the leaf set "TREE".
void SkinData::MigrateOlderRecords() {
  if (Prefs().HasKey(kMigratedKey)) return;
  // Set before the old keys are read, so they are gone through at most once, whatever they hold.
  Prefs().SetString(kMigratedKey, "TRUE");
  for (const UnitSkin skin : {BRONZE, SILVER, GOLD, STONE, BONE, DIAMOND, LEAF, ICE, FIRE}) {
    const auto record =
        ReadStoredJson(Format("SKIN_DATA_{0}", skin == LEAF ? "TREE" : NameOf(skin)),
                       [](const Json& object) { return UnlockFromJson(object, "skin", "unlockedTypes"); });
    if (!record) continue;
    // Uses AddOwner rather than Unlock, so the constructor saves and uploads once at the end
    // instead of once per owner.
    for (const UnitType unit : record->unitUnlockedList) AddOwner(unit, record->type);
  }
}

void SkinData::Save() const {
  // The list must be stored first, because the upload reads its text back from the preferences.
  StoreList(Sync::SKINUNIT, skinUnlockData_, UnlockToJson);
  Hooks().UpdateUserData({{Const::SKIN_UNIT_JSON, Prefs().GetString(Sync::SKINUNIT)}});
}

}  // namespace sf
