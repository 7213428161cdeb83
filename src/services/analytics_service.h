#pragma once

#include <map>
#include <optional>

#include "engine/core/calendar.h"
#include "engine/core/signal.h"
#include "services/event_parameter.h"
#include "services/reply.h"

namespace sf {

/// Analytics, remote configuration and push messages.
class AnalyticsService {
 public:
  using Config = std::map<std::string, std::string>;

  virtual ~AnalyticsService() = default;

  /// Whether the service can be used on this device.
  virtual void CheckDependencies(OnReply<> done) = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;

  /// The values of keys that the remote configuration lacks, for this run.
  virtual void SetDefaults(Config defaults) = 0;
  /// Gets the remote configuration, unless the last one is younger than `cacheExpiry`.
  virtual void Fetch(TimeSpan cacheExpiry, OnReply<> done) = 0;
  /// Puts what was fetched into force.
  virtual void Activate() = 0;
  virtual std::optional<std::string> Value(const std::string& key) const = 0;

  /// With the push registration token.
  Signal<std::string> tokenReceived;
  /// With the sender of a push message.
  Signal<std::string> messageReceived;
};

AnalyticsService& Analytics();

}  // namespace sf
