/*
 * Converts dates and time spans to and from stored text, in two forms: plain date text, and JSON
 * strings that also carry the fraction of a second and the local offset. Absent or unreadable text
 * comes back as no value.
 */
#include "foundation/storage/stored_dates.h"

#include "engine/core/format.h"
#include "engine/platform/store.h"
#include "foundation/storage/stored_json.h"

namespace sf {
namespace {

std::string ReadStoredJsonString(std::string_view key) {
  return ReadStoredJson(key, [](const Json& value) { return value.get<std::string>(); }).value_or("");
}

// Trims trailing zeros, and the point when nothing follows it: ".250" gives ".25". For ".000" the
// search finds nothing, and npos + 1 wraps to 0, which leaves empty text.
std::string FractionOfSecond(DateTime time) {
  const std::string fraction = FormatDate(time, ".fff");
  return fraction.substr(0, fraction.find_last_not_of(".0") + 1);
}

std::string LocalOffset() {
  // The two clocks are read one after the other, so their difference is rounded to whole minutes.
  // An offset of -210 gives "-03:30".
  const auto minutes = std::chrono::round<std::chrono::minutes>(WallClock::Now() - WallClock::UtcNow()).count();
  return Format("{0}{1:00}:{2:00}", minutes < 0 ? "-" : "+", std::abs(minutes) / 60, std::abs(minutes) % 60);
}

}  // namespace

int DayOfMonth(DateTime time) { return static_cast<int>(static_cast<unsigned>(DateOf(time).day())); }

DateTime EndOfDay(DateTime time) { return StartOfDay(time) + std::chrono::days(1) - TimeSpan(1); }

std::optional<DateTime> ReadStoredDate(std::string_view key) { return ParseDate(Prefs().GetString(key)); }

void StoreDate(std::string_view key, DateTime time) { Prefs().SetString(key, FormatDate(time)); }

bool StampIfNewDay(std::string_view key) {
  const DateTime now = WallClock::Now();
  // A missing or unreadable date counts as a new day. The stamp makes later calls that day answer
  // false, so the caller must act on the first true.
  if (const auto last = ReadStoredDate(key); last && DayOfMonth(*last) == DayOfMonth(now)) return false;
  StoreDate(key, now);
  return true;
}

std::optional<DateTime> ReadStoredJsonDate(std::string_view key) { return ParseDate(ReadStoredJsonString(key)); }

void StoreJsonDate(std::string_view key, DateTime time) {
  StoreJson(key, FormatDate(time, kIsoDateTime) + FractionOfSecond(time) + LocalOffset());
}

std::optional<TimeSpan> ReadStoredJsonTimeSpan(std::string_view key) {
  return ParseTimeSpan(ReadStoredJsonString(key));
}

void StoreJsonTimeSpan(std::string_view key, TimeSpan span) { StoreJson(key, FormatTimeSpan(span)); }

}  // namespace sf
