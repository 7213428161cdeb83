#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/engine.h"

namespace sf {

/// Values for the cloud save, by cloud key.
using CloudValues = std::map<std::string, std::string>;

/// What the game's data asks of the floors above it. The application connects these; unconnected, they do nothing.
/// They outlast a reload of the data.
struct DataHooks {
  /// Write these values to the cloud save, with the last-update stamp.
  Signal<CloudValues> UpdateUserData;
  /// Mirror the integer under this stored key into the synced progress record.
  Signal<std::string> SaveProgress;
  /// Mirror the text under this stored key into the synced time record.
  Signal<std::string> SaveTimeProcess;
  /// Post a value to the statistic of this name.
  Signal<std::string, int> SendValueToLeaderboard;
  std::function<bool()> isLoggedIn = [] { return false; };

  Signal<> HideBanner;
  /// Count the shard label from the first value to the second.
  Signal<int, int> UpdateShardDisplay;
  /// The loading screen's theme has changed while it shows.
  Signal<> SetupLoadingBackground;
};

inline DataHooks& Hooks() { return Service<DataHooks>(); }

}  // namespace sf
