#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace sf {

using TimeSpan = std::chrono::milliseconds;
/// A reading of a calendar and clock, with no time zone attached.
using DateTime = std::chrono::local_time<TimeSpan>;

/// The device's date and time. It follows the machine's until it is set; from then on it moves with the frames, and
/// local time is UTC.
namespace WallClock {

DateTime Now();
DateTime UtcNow();
void Set(DateTime now);

}  // namespace WallClock

DateTime MakeDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
/// Midnight at the start of that day.
DateTime StartOfDay(DateTime time);
std::chrono::year_month_day DateOf(DateTime time);
std::chrono::weekday WeekdayOf(DateTime time);
/// From 1.
int DayOfYear(DateTime time);
inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

inline constexpr std::string_view kUsDateTime = "M/d/yyyy h:mm:ss tt";
inline constexpr std::string_view kIsoDateTime = "yyyy-MM-ddTHH:mm:ss";

/// Replaces yyyy, MM, M, dd, d, HH, H, hh, h, mm, ss, fff and tt (AM or PM); other characters stand.
std::string FormatDate(DateTime time, std::string_view pattern = kUsDateTime);
/// Reads the US and the ISO form, with or without the time of day, fractions and a zone (which is ignored).
std::optional<DateTime> ParseDate(std::string_view text);

/// "[-][d.]hh:mm:ss[.fffffff]", and back.
std::string FormatTimeSpan(TimeSpan span);
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

}  // namespace sf
