#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace sf {

/// The member names of an enumeration whose names are stored, sent or built into keys, in value order.
/// Each such enumeration specialises this beside its declaration.
template <class Enum>
inline constexpr std::array<std::string_view, 0> kEnumNames{};

template <class Enum>
concept NamedEnum = (kEnumNames<Enum>.size() > 0);

/// An enumeration member's value, for indexing lists and for storing.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToInt(Enum member) { return static_cast<int>(member); }

template <NamedEnum Enum>
inline constexpr int kEnumCount = static_cast<int>(kEnumNames<Enum>.size());

/// The member with this value, if there is one. Stored numbers go through here, since they may hold anything.
template <NamedEnum Enum>
constexpr std::optional<Enum> EnumFromInt(int value) {
  if (value < 0 || value >= kEnumCount<Enum>) return std::nullopt;
  return static_cast<Enum>(value);
}

/// The member with exactly this name, if there is one.
template <NamedEnum Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  return EnumFromInt<Enum>(static_cast<int>(std::ranges::find(kEnumNames<Enum>, name) - kEnumNames<Enum>.begin()));
}

template <NamedEnum Enum>
constexpr std::string_view NameOf(Enum member) {
  return kEnumNames<Enum>.at(static_cast<std::size_t>(member));
}

/// Every member in value order.
template <NamedEnum Enum>
constexpr auto AllOf() {
  std::array<Enum, kEnumNames<Enum>.size()> members{};
  for (std::size_t i = 0; i < members.size(); ++i) members[i] = static_cast<Enum>(i);
  return members;
}

}  // namespace sf
