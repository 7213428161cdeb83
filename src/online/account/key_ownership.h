#pragma once

#include <string_view>

// News ids and the keys inside downloaded progress records come from outside, and become keys of the store. These say
// which such keys may be written.
namespace sf {

/// Any text but the empty one and the keys that the game itself uses.
bool CanBeNewsId(std::string_view key);
/// The flags and counters of the integer progress record, and news ids.
bool IsSyncedInteger(std::string_view key);
/// The keys of the time progress record.
bool IsSyncedText(std::string_view key);

}  // namespace sf
