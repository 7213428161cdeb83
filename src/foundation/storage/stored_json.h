#pragma once

// For source files only: it brings in the whole JSON library.
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "foundation/types/enum_names.h"

namespace sf {

/// What `read` makes of the JSON stored under a key. Stored text may come from the cloud and hold anything, so `read`
/// is free to throw at what it does not expect: that, like an absent key, gives nothing.
template <class Read>
auto ReadStoredJson(std::string_view key, Read read) -> std::optional<std::invoke_result_t<Read, const Json&>> {
  const std::string text = Prefs().GetString(key);
  if (text.empty()) return std::nullopt;
  try {
    return read(ParseJson(text).value());
  } catch (const std::exception&) {
    Log::Warning("The stored \"{}\" is unreadable and is passed over", key);
    return std::nullopt;
  }
}

/// The elements of a JSON array, each made by `read`. Throws at anything but an array.
template <class Read>
auto JsonList(const Json& array, Read read) {
  std::vector<std::invoke_result_t<Read, const Json&>> list;
  for (const Json& element : array.get_ref<const Json::array_t&>()) list.push_back(read(element));
  return list;
}

/// The records of the JSON array stored under a key; none if it is absent or any of them is unreadable.
template <class Read>
auto ReadStoredList(std::string_view key, Read read) {
  auto list = ReadStoredJson(key, [&](const Json& array) { return JsonList(array, read); });
  return std::move(list).value_or(typename decltype(list)::value_type{});
}

inline void StoreJson(std::string_view key, const Json& value) { Prefs().SetString(key, ToJsonText(value)); }

/// Stores a JSON array of what `write` makes of each record.
void StoreList(std::string_view key, const auto& records, auto write) {
  Json array = Json::array();
  for (const auto& record : records) array.push_back(std::invoke(write, record));
  StoreJson(key, array);
}

/// Throws at anything but a whole number that fits.
inline int JsonInt(const Json& value) {
  if (!value.is_number_integer() || std::abs(value.get<double>()) > std::numeric_limits<int>::max()) {
    throw std::out_of_range("not a whole number");
  }
  return value.get<int>();
}

/// Throws at anything but the value of a member.
template <NamedEnum Enum>
Enum JsonEnum(const Json& value) {
  return EnumFromInt<Enum>(JsonInt(value)).value();
}

}  // namespace sf
