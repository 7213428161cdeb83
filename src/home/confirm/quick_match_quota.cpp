/*
 * Counts the quick matches of a day in the stored preferences. ResetOnNewDay zeroes the count when
 * the stored end of day is no longer tonight's; Spend only compares and adds, so the reset must
 * run first.
 */
#include "home/confirm/quick_match_quota.h"

#include "engine/platform/store.h"
#include "foundation/storage/stored_dates.h"

namespace sf::QuickMatchQuota {
namespace {

constexpr int kMatchesPerDay = 10;
constexpr char kPlayedKey[] = "pvp_daily_time";
constexpr char kResetKey[] = "pvp_daily_reset";

}  // namespace

void ResetOnNewDay() {
  const std::string tonight = FormatDate(EndOfDay(WallClock::Now()));
  if (Prefs().GetString(kResetKey) == tonight) return;
  Prefs().SetInt(kPlayedKey, 0);
  Prefs().SetString(kResetKey, tonight);
}

bool Spend() {
  const int played = Prefs().GetInt(kPlayedKey);
  if (played >= kMatchesPerDay) return false;
  Prefs().SetInt(kPlayedKey, played + 1);
  return true;
}

}  // namespace sf::QuickMatchQuota
