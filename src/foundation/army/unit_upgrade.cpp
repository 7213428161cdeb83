/*
 * Keeps the army's levels, talent slots and skins in maps, and mirrors each in the preferences as
 * one line of text. The constructor parses the lines, replacing missing or unreadable fields with
 * defaults; from then on reads come from memory. A setter changes its map and rewrites the whole
 * line for that kind of progress. The statue's level is apart from the others, under a key of its
 * own.
 */
#include "foundation/army/unit_upgrade.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/platform/store.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

using enum UnitType;

// Each stored text has one field for each type, joined by "_", in an order of its own.
constexpr std::array kLevelOrder{MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, GOAL, MINION};
// Fields carry no type name, so the position alone says whose they are; moving an entry would hand
// saved progress to another type. The statue's field is BASE_ARCHER here but GOAL among the skins.
constexpr std::array kTalentOrder{MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, BASE_ARCHER};
constexpr std::array kSkinOrder{MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, GOAL};

// The first slot starts open and empty, the other two locked.
constexpr TalentSlots kFreshSlots{kEmptyTalentSlot, kLockedTalentSlot, kLockedTalentSlot};
constexpr int kHighestLevel = 999999;

std::vector<std::string> StoredFields(const char* key) { return Split(Prefs().GetString(key), '_'); }

/// What `parse` makes of each type's field; a missing field is empty text.
template <class Parse>
auto ReadFields(const char* key, std::span<const UnitType> order, Parse parse) {
  std::vector<std::string> fields = StoredFields(key);
  // Pads a short line with empty fields and cuts a long one, so that each type in the order has
  // exactly one field to parse.
  fields.resize(order.size());
  std::map<UnitType, std::invoke_result_t<Parse, std::string>> values;
  for (size_t i = 0; i < order.size(); ++i) values[order[i]] = parse(fields[i]);
  return values;
}

void StoreFields(const char* key, std::span<const UnitType> order, auto fieldOf) {
  std::string text;
  for (const UnitType type : order) text += fmt::format("{}{}", text.empty() ? "" : "_", fieldOf(type));
  Prefs().SetString(key, std::move(text));
}

// Text that is no number counts as 0, and a number outside the range is pulled to its nearer end:
// -5 becomes 0.
int ParseLevel(std::string_view field) { return std::clamp(ParseInt(field).value_or(0), 0, kHighestLevel); }

UnitSkin ParseSkin(std::string_view field) {
  // A number that matches no skin falls back to NONE.
  return EnumFromInt<UnitSkin>(ParseInt(field).value_or(0)).value_or(UnitSkin::NONE);
}

TalentSlots ParseSlots(std::string_view field) {
  TalentSlots slots = kFreshSlots;
  const std::vector<std::string> parts = Split(field, '@');
  // A field without "@" holds no slots, so the fresh ones stand. Otherwise "12@0@-1" reads as
  // talent 12, an empty slot and a locked one.
  if (parts.size() == 1) return slots;
  // Parts beyond the third are ignored, missing ones keep their fresh value, and an unreadable one
  // becomes an empty slot.
  for (size_t i = 0; i < std::min(parts.size(), slots.size()); ++i) slots[i] = ParseInt(parts[i]).value_or(0);
  return slots;
}

}  // namespace

// If minions take over the mage's level here, that happens in memory only; the next SetLevel
// writes the line with all eight fields.
UnitUpgrade::UnitUpgrade()
    : Singleton("UnitUpgrade"),
      levels_(ReadFields(KEY_UNIT_UPGRADE, kLevelOrder, ParseLevel)),
      talents_(ReadFields(KEY_UNIT_TALENT, kTalentOrder, ParseSlots)),
      skins_(ReadFields(KEY_SKIN, kSkinOrder, ParseSkin)),
      statueLevel_(ParseLevel(Prefs().GetString(KEY_STATUE_UPGRADE))) {
  // Saves from before minions had a level of their own lack the last field.
  if (StoredFields(KEY_UNIT_UPGRADE).size() == kLevelOrder.size() - 1) levels_[MINION] = levels_[MAGE];
}

int UnitUpgrade::GetLevel(UnitType type) const {
  // The statue's level comes from statueLevel_, not from the GOAL entry of levels_, so
  // SetStatueLevels is what changes the answer for the statue.
  return IsStatuePart(type) ? statueLevel_ : ValueOrDefault(levels_, type);
}

void UnitUpgrade::SetLevel(UnitType type, int level) {
  levels_[type] = level;
  StoreFields(KEY_UNIT_UPGRADE, kLevelOrder, [&](UnitType each) { return levels_.at(each); });
}

void UnitUpgrade::SetStatueLevels(int level) {
  statueLevel_ = level;
  Prefs().SetString(KEY_STATUE_UPGRADE, std::to_string(level));
}

TalentSlots UnitUpgrade::GetTalent(UnitType type) const {
  const auto found = talents_.find(type);
  return found == talents_.end() ? kFreshSlots : found->second;
}

void UnitUpgrade::SetTalent(UnitType type, int slot, int id) {
  // An unknown type or a slot out of range ends the call with nothing changed or stored.
  int* value = talents_.contains(type) ? ElementAt(talents_.at(type), slot) : nullptr;
  if (!value) return;
  *value = id;
  StoreFields(KEY_UNIT_TALENT, kTalentOrder, [&](UnitType each) {
    const TalentSlots& slots = talents_.at(each);
    return Format("{0}@{1}@{2}", slots[0], slots[1], slots[2]);
  });
}

UnitSkin UnitUpgrade::GetEquipSkinOf(UnitType type) const { return ValueOrDefault(skins_, type); }

void UnitUpgrade::SetEquipSkin(UnitType type, UnitSkin skin) {
  // Without this test the assignment below would insert an entry for a type that has no field in
  // the stored line.
  if (!skins_.contains(type)) return;
  skins_[type] = skin;
  // Skins are stored as numbers, so renumbering UnitSkin would change what existing saves mean.
  StoreFields(KEY_SKIN, kSkinOrder, [&](UnitType each) { return ToInt(skins_.at(each)); });
}

}  // namespace sf
