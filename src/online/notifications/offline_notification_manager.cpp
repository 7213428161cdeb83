/*
 * Plans three reminders that repeat every day, at 11:00, at noon and at 20:00. Start registers the
 * channel first, since the reminders name it, and then replaces each reminder under its fixed id.
 * Texts are settled at that moment and repeat unchanged until Start runs again.
 */
#include "online/notifications/offline_notification_manager.h"

#include "engine/platform/store.h"
#include "foundation/language/game_language.h"
#include "foundation/profile/player_data.h"
#include "foundation/storage/keys.h"
#include "services/notification_service.h"

namespace sf {
namespace {

using namespace std::chrono_literals;

constexpr int kDefaultImportance = 3;
constexpr TimeSpan kDay = 24h;

void RegisterChannelOnce() {
  if (Prefs().HasKey(Const::CHANNEL_ANDROID_EXIST)) return;
  Notifications().RegisterChannel(
      {Const::CHANNEL_ANDROID_ID, Const::CHANNEL_ANDROID_NAME, Const::CHANNEL_ANDROID_DESC, kDefaultImportance});
  // Set only after the registration, so a run that ends in between registers again next time.
  // While the key exists, a changed importance is not passed on.
  Prefs().SetInt(Const::CHANNEL_ANDROID_EXIST, 1);
}

/// Names the best thing that waits for the player.
std::string_view ReminderKey() {
  const PlayerData& profile = *PlayerData::Instance();
  // The gift goes before the spin, and a spin due at this very moment counts as ready.
  if (profile.canTakeDailyGift) return "noti_daily_gifts";
  return profile.TimeSpinLuckyWheel() <= WallClock::Now() ? "noti_lucky_spin" : "noti_daily_play";
}

void ScheduleDaily(int id, TimeSpan afterMidnight, std::string_view titleKey, std::string_view textKey) {
  Notifications().Cancel(id);
  Notifications().Schedule({.id = id,
                            .channel = Const::CHANNEL_ANDROID_ID,
                            .title = GameLanguage::Get(titleKey),
                            .text = GameLanguage::Get(textKey),
                            .smallIcon = "small_icon",
                            .largeIcon = "large_icon",
                            .fireTime = StartOfDay(WallClock::Now()) + afterMidnight,
                            .repeatInterval = kDay});
}

}  // namespace

void OfflineNotificationManager::Start() {
  RegisterChannelOnce();
  // Counted from today's midnight, 24 + 11 hours is 11:00 tomorrow, so this one is not due on the
  // day it is planned.
  ScheduleDaily(1, kDay + 11h, "noti_daily_remind_title", ReminderKey());
  ScheduleDaily(3, 12h, "noti_daily_challenges_title", "noti_daily_challenges");
  ScheduleDaily(2, kDay + 20h, "noti_daily_remind_title", ReminderKey());
}

}  // namespace sf
