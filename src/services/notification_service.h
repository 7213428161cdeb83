#pragma once

#include <string>
#include <vector>

#include "engine/core/calendar.h"

namespace sf {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

struct Notification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;
  /// Zero for one that fires once.
  TimeSpan repeatInterval{};
};

/// The device's reminders. Channels and schedules are kept from run to run.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Takes the place of one with the same id.
  virtual void Schedule(const Notification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;

  virtual std::vector<NotificationChannel> Channels() = 0;
  /// By id.
  virtual std::vector<Notification> Scheduled() = 0;
};

NotificationService& Notifications();

}  // namespace sf
