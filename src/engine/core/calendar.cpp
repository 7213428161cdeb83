/*
 * Reads the clock and converts dates and spans to and from text. Once set, the clock is computed
 * from the frame number instead of the machine's time, so equal frames give equal readings. Both
 * parsers match a regular expression first and share `TimeOfDay` for the clock part;
 * `FormatTimeSpan` borrows `FormatDate` by treating the rest of a day as a time on some date.
 */
#include "engine/core/calendar.h"

#include <fmt/chrono.h>

#include <regex>

#include "engine/core/engine.h"
#include "engine/core/format.h"

namespace sf {
namespace {

using namespace std::chrono;

/// Once the clock has been set: what it read, or would have read, in frame 0.
struct ClockSetting {
  std::optional<DateTime> atLaunch;
};

// The frame count is scaled to milliseconds before the division, so that parts of a second survive
// and rounding does not add up over the frames. At 60 frames a second, frame 90 would give 90000 /
// 60 = 1500 ms.
TimeSpan SinceLaunch() { return TimeSpan(seconds(Time::Frame())) / Time::kFramesPerSecond; }

std::optional<DateTime> SetClockReading() {
  // The setting is a service of the engine, so without an engine there is nothing to ask and the
  // machine's clock counts.
  if (!Engine::Exists()) return std::nullopt;
  const std::optional<DateTime> atLaunch = Service<ClockSetting>().atLaunch;
  return atLaunch ? std::optional(*atLaunch + SinceLaunch()) : std::nullopt;
}

/// No date or span is this long. Longer text is kept from the regular expressions, which recurse.
constexpr size_t kMaxTextLength = 64;

// A group that took no part in the match is empty and counts as 0, which is how left-out hours,
// seconds or days are read.
int NumberIn(const std::ssub_match& digits) { return ParseInt(digits.str()).value_or(0); }

/// Reads the four groups from `first` on: hours, minutes, seconds and the digits of a fraction.
std::optional<TimeSpan> TimeOfDay(const std::smatch& match, size_t first) {
  const int hour = NumberIn(match[first]), minute = NumberIn(match[first + 1]), second = NumberIn(match[first + 2]);
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  // Padding and cutting make exactly three digits, so the number is in milliseconds: "5" becomes
  // 500, "1234567" becomes 123, and no fraction becomes 0. Group `first + 3` must hold nothing but
  // digits, or the dereference has no value.
  const TimeSpan fraction(*ParseInt((match.str(first + 3) + "000").substr(0, 3)));
  return hours(hour) + minutes(minute) + seconds(second) + fraction;
}

}  // namespace

DateTime WallClock::UtcNow() {
  if (const auto reading = SetClockReading()) return *reading;
  return DateTime(floor<TimeSpan>(system_clock::now().time_since_epoch()));
}

DateTime WallClock::Now() {
  // A set clock has no zone, so the offset below is added only to the machine's time.
  if (const auto reading = SetClockReading()) return *reading;
  return UtcNow() + seconds(fmt::localtime(std::time(nullptr)).tm_gmtoff);
}

// The frames so far are taken off because `SetClockReading` adds them again: a reading in this
// same frame gives `now` exactly.
void WallClock::Set(DateTime now) { Service<ClockSetting>().atLaunch = now - SinceLaunch(); }

DateTime MakeDate(int year, int month, int day, int hour, int minute, int second) {
  // Hours, minutes and seconds beyond their range carry over: hour 25 is 1:00 on the next day. A
  // day past the month's end runs into the next month, but the month itself must be from 1 to 12.
  return local_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second);
}

DateTime StartOfDay(DateTime time) { return floor<days>(time); }
year_month_day DateOf(DateTime time) { return year_month_day(floor<days>(time)); }
weekday WeekdayOf(DateTime time) { return weekday(floor<days>(time)); }

int DayOfYear(DateTime time) {
  return static_cast<int>((floor<days>(time) - local_days(DateOf(time).year() / January / 1)).count()) + 1;
}

std::string FormatDate(DateTime time, std::string_view pattern) {
  const year_month_day date = DateOf(time);
  const hh_mm_ss clock(time - StartOfDay(time));
  const int64_t month = unsigned(date.month()), day = unsigned(date.day());
  // `make12` turns hour 0 into 12 and hour 13 into 1.
  const int64_t hour = clock.hours().count(), hour12 = make12(clock.hours()).count();
  // Longer names stand before their own beginnings, as the first match wins; with "M" first, "MM"
  // would be written as two single months.
  const std::pair<std::string_view, int64_t> fields[] = {{"yyyy", int(date.year())},
                                                         {"MM", month},
                                                         {"M", month},
                                                         {"dd", day},
                                                         {"d", day},
                                                         {"HH", hour},
                                                         {"H", hour},
                                                         {"hh", hour12},
                                                         {"h", hour12},
                                                         {"mm", clock.minutes().count()},
                                                         {"ss", clock.seconds().count()},
                                                         {"fff", clock.subseconds().count()}};
  std::string text;
  while (!pattern.empty()) {
    const auto field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
    if (field != std::end(fields)) {
      // The name's length is the least width, filled with zeros: July is "07" for "MM" and "7" for
      // "M", while December is "12" for both.
      text += fmt::format("{:0{}}", field->second, field->first.size());
      pattern.remove_prefix(field->first.size());
    } else if (pattern.starts_with("tt")) {
      text += is_am(clock.hours()) ? "AM" : "PM";
      pattern.remove_prefix(2);
    } else {
      text += pattern[0];
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::optional<DateTime> ParseDate(std::string_view text) {
  static const std::regex kForm(R"((?:(\d\d?)/(\d\d?)/(\d{4})|(\d{4})-(\d\d?)-(\d\d?)))"
                                R"((?:[T ](\d\d?):(\d\d)(?::(\d\d)(?:\.(\d+))?)? ?([AP]M)? ?(?:Z|[+-]\d\d:?\d\d)?)?)");
  // The numbers follow the order of the brackets in `kForm`. `kHour` starts the four groups that
  // `TimeOfDay` reads, so AM or PM is the fifth. A new capturing group would shift those after it.
  enum Group { kUsMonth = 1, kUsDay, kUsYear, kIsoYear, kIsoMonth, kIsoDay, kHour, kHalfOfDay = kHour + 4 };

  // Upper case lets "pm", "t" and "z" match as well. The string must outlive `match`, which points
  // into it.
  const std::string upper = ToUpper(Trim(text));
  std::smatch match;
  if (upper.size() > kMaxTextLength || !std::regex_match(upper, match, kForm)) return std::nullopt;
  const auto either = [&](Group us, Group iso) { return NumberIn(match[match[us].matched ? us : iso]); };
  const year_month_day date = year(either(kUsYear, kIsoYear)) / either(kUsMonth, kIsoMonth) / either(kUsDay, kIsoDay);
  std::optional<TimeSpan> time = TimeOfDay(match, kHour);
  // The pattern only counts digits; `ok` is what turns away a month 13 or a 30 February.
  if (!date.ok() || !time) return std::nullopt;
  // The remainder comes first because 12 is the zero of each half: 12:30 AM becomes 0:30, 12:30 PM
  // stays 12:30 and 1:00 PM becomes 13:00.
  if (match[kHalfOfDay].matched) time = *time % 12h + (match[kHalfOfDay] == "PM" ? 12h : 0h);
  return local_days(date) + *time;
}

std::string FormatTimeSpan(TimeSpan span) {
  const TimeSpan length = abs(span);
  std::string text = span < 0s ? "-" : "";
  if (length >= days(1)) text += fmt::format("{}.", floor<days>(length).count());
  // The four zeros are no field and are copied, which fills milliseconds up to seven decimals: 1
  // day, 2 hours and 500 ms gives "1.02:00:00.5000000".
  return text + FormatDate(DateTime(length % days(1)), length % 1s == 0s ? "HH:mm:ss" : "HH:mm:ss.fff0000");
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
  // Eight digits of days fit an int, and as milliseconds they stay far within 64 bits.
  static const std::regex kForm(R"((-)?(?:(\d{1,8})\.)?(\d\d?):(\d\d?):(\d\d?)(?:\.(\d+))?)");
  enum Group { kSign = 1, kDays, kHour };

  const std::string trimmed(Trim(text));
  std::smatch match;
  if (trimmed.size() > kMaxTextLength || !std::regex_match(trimmed, match, kForm)) return std::nullopt;
  const std::optional<TimeSpan> time = TimeOfDay(match, kHour);
  if (!time) return std::nullopt;
  return (days(NumberIn(match[kDays])) + *time) * (match[kSign].matched ? -1 : 1);
}

}  // namespace sf
