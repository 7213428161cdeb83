/*
 * Checks that dates and time spans survive being written and read back, that malformed texts are
 * refused, and that a clock set by hand moves on with the frames. Each table row is used in both
 * directions, so a pattern and the parser cannot drift apart unnoticed.
 */
#include "engine/core/calendar.h"

#include "support/engine_test.h"

namespace sf {
namespace {

using namespace std::chrono_literals;
using CalendarTest = EngineTest;

TEST_F(CalendarTest, DatesAreWrittenAndReadBack) {
  const std::tuple<DateTime, std::string_view, std::string_view> cases[] = {
      {MakeDate(2026, 3, 1, 0, 5, 9), kUsDateTime, "3/1/2026 12:05:09 AM"},
      {MakeDate(2026, 12, 31, 12), kUsDateTime, "12/31/2026 12:00:00 PM"},
      {MakeDate(2028, 2, 29, 23, 59, 59), kUsDateTime, "2/29/2028 11:59:59 PM"},
      {MakeDate(1, 1, 1), kUsDateTime, "1/1/0001 12:00:00 AM"},
      {MakeDate(2026, 3, 1, 17), kIsoDateTime, "2026-03-01T17:00:00"},
      {MakeDate(2026, 3, 1) + 45ms, "yyyy-MM-dd HH:mm:ss.fff", "2026-03-01 00:00:00.045"},
      {MakeDate(2026, 3, 1), "MM/dd/yyyy", "03/01/2026"},
  };
  for (const auto& [date, pattern, text] : cases) {
    EXPECT_EQ(FormatDate(date, pattern), text);
    EXPECT_EQ(ParseDate(text), date) << text;
  }
  // The offset is dropped, not applied, so 9 o'clock stays 9 o'clock, and the fraction is cut to
  // 123 milliseconds.
  EXPECT_EQ(ParseDate("2026-03-01T09:00:00.1234567+07:00"), MakeDate(2026, 3, 1, 9) + 123ms);
  // 2026 is no leap year, 24:00:00 is not accepted as midnight, and text left over after a date
  // spoils it.
  for (const char* text : {"", "0", "2/29/2026", "13/1/2026", "2026-03-01T24:00:00", "3/1/2026 soon"}) {
    EXPECT_FALSE(ParseDate(text)) << text;
  }
  EXPECT_EQ(DayOfYear(MakeDate(2028, 12, 31, 23)), 366);
}

TEST_F(CalendarTest, SpansAreWrittenAndReadBack) {
  // 49 hours become 2 days and 1 hour. A fraction is written with seven digits, and left out when
  // it is zero.
  const std::pair<TimeSpan, std::string_view> cases[] = {
      {0s, "00:00:00"}, {49h + 2min + 3s, "2.01:02:03"}, {-1500ms, "-00:00:01.5000000"}};
  for (const auto& [span, text] : cases) {
    EXPECT_EQ(FormatTimeSpan(span), text);
    EXPECT_EQ(ParseTimeSpan(text), span) << text;
  }
  for (const char* text : {"", "00:60:00", "1.2", "99999999999.00:00:00"}) EXPECT_FALSE(ParseTimeSpan(text)) << text;
}

TEST_F(CalendarTest, ASetClockMovesWithTheFramesWhateverTheTimeScale) {
  // Frames from before the clock is set must not be added to it.
  Step(7);
  WallClock::Set(MakeDate(2026, 3, 1, 23, 59, 59));
  Time::SetScale(0);
  RunFor(2);
  EXPECT_EQ(WallClock::Now(), MakeDate(2026, 3, 2, 0, 0, 1));
}

}  // namespace
}  // namespace sf
