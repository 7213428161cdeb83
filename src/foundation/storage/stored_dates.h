#pragma once

#include <optional>
#include <string_view>

#include "engine/core/calendar.h"

namespace sf {

int DayOfMonth(DateTime time);
/// The last instant of that day.
DateTime EndOfDay(DateTime time);

/// The date text stored under a key; nothing if it is absent or unreadable.
std::optional<DateTime> ReadStoredDate(std::string_view key);
void StoreDate(std::string_view key, DateTime time);

/// The daily reset of a feature: unless the date under `key` has today's day of the month, stores the present there
/// and answers true.
bool StampIfNewDay(std::string_view key);

/// Dates and time spans kept as JSON strings: ISO 8601 with the local offset, and "[-][d.]hh:mm:ss[.fffffff]".
std::optional<DateTime> ReadStoredJsonDate(std::string_view key);
void StoreJsonDate(std::string_view key, DateTime time);
std::optional<TimeSpan> ReadStoredJsonTimeSpan(std::string_view key);
void StoreJsonTimeSpan(std::string_view key, TimeSpan span);

}  // namespace sf
