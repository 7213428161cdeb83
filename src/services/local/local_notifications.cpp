/*
 * Keeps notification channels and scheduled notifications as rows of two SQLite tables and turns
 * those rows back into structs. Both writes and reads go through Run, which turns a database error
 * into a log line and an empty result. A caller therefore cannot tell a failed read from an empty
 * table.
 */
#include "services/local/local_notifications.h"

#include "engine/core/log.h"

namespace sf {

LocalNotifications::LocalNotifications()
    : database_(DeviceFile("notifications.db"),
                {"channels (id TEXT PRIMARY KEY, name TEXT, description TEXT, importance INTEGER)",
                 "notifications (id INTEGER PRIMARY KEY, channel TEXT, title TEXT, text TEXT, small_icon TEXT,"
                 " large_icon TEXT, fire_ms INTEGER, repeat_ms INTEGER)"}) {}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  Run("INSERT OR REPLACE INTO channels VALUES (?, ?, ?, ?)",
      {channel.id, channel.name, channel.description, int64_t{channel.importance}});
}

void LocalNotifications::Schedule(const Notification& notification) {
  // The names bind by position, so they must follow the field order of Notification, as must the
  // table's columns and the row indices in Scheduled. Times are stored as bare tick counts, and a
  // new tick unit would change the meaning of rows already saved.
  const auto& [id, channel, title, text, smallIcon, largeIcon, fireTime, repeatInterval] = notification;
  Run("INSERT OR REPLACE INTO notifications VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      {int64_t{id}, channel, title, text, smallIcon, largeIcon, fireTime.time_since_epoch().count(),
       repeatInterval.count()});
}

std::vector<NotificationChannel> LocalNotifications::Channels() {
  std::vector<NotificationChannel> channels;
  for (const auto& row : Run("SELECT * FROM channels ORDER BY id")) {
    // SELECT * yields the columns in the order the constructor declares them.
    channels.push_back({TextOf(row[0]), TextOf(row[1]), TextOf(row[2]), static_cast<int>(NumberOf(row[3]))});
  }
  return channels;
}

std::vector<Notification> LocalNotifications::Scheduled() {
  std::vector<Notification> scheduled;
  for (const auto& row : Run("SELECT * FROM notifications ORDER BY id")) {
    scheduled.push_back({static_cast<int>(NumberOf(row[0])), TextOf(row[1]), TextOf(row[2]), TextOf(row[3]),
                         TextOf(row[4]), TextOf(row[5]), DateTime(TimeSpan(NumberOf(row[6]))),
                         TimeSpan(NumberOf(row[7]))});
  }
  return scheduled;
}

std::vector<Database::Row> LocalNotifications::Run(std::string_view statement, const Database::Row& values) {
  try {
    return database_->Run(statement, values);
  } catch (const DatabaseError& error) {
    Log::Warning("Notifications: {}", error.what());
    return {};
  }
}

}  // namespace sf
