#pragma once

#include "engine/core/node.h"

namespace sf {

/// Schedules the three daily reminders anew, in the current language, whenever a profile has been loaded.
class OfflineNotificationManager : public Singleton<OfflineNotificationManager> {
 private:
  void Start() override;
};

}  // namespace sf
