#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

namespace sf {

/// The first element whose `member` equals `value`; null if there is none.
auto* FindBy(auto& list, auto member, const auto& value) {
  const auto found = std::ranges::find(list, value, member);
  return found == std::end(list) ? nullptr : &*found;
}

/// The element at an index; null if the index is outside the list.
auto* ElementAt(auto& list, int index) { return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr; }

bool Contains(const auto& list, const auto& value) { return std::ranges::find(list, value) != std::end(list); }

/// What a map holds under a key, or else a value-initialised one.
template <class Map>
typename Map::mapped_type ValueOrDefault(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace sf
