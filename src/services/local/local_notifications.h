#pragma once

#include "services/local/local_files.h"
#include "services/notification_service.h"

namespace sf {

/// Keeps channels and schedules in notifications.db, in the device's folder.
class LocalNotifications final : public NotificationService {
 public:
  LocalNotifications();

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void Cancel(int id) override { Run("DELETE FROM notifications WHERE id = ?", {int64_t{id}}); }
  void CancelAll() override { Run("DELETE FROM notifications"); }

  std::vector<NotificationChannel> Channels() override;
  std::vector<Notification> Scheduled() override;

 private:
  /// A failure is only logged: the game does well without its reminders.
  std::vector<Database::Row> Run(std::string_view statement, const Database::Row& values = {});

  LazyDatabase database_;
};

}  // namespace sf
