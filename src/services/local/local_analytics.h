#pragma once

#include "services/analytics_service.h"

namespace sf {

/// Writes events to the journal, online or not. The remote configuration is remote_config.json in the services' folder,
/// or else the one in data/. Nobody sends it push messages.
class LocalAnalytics final : public AnalyticsService {
 public:
  void CheckDependencies(OnReply<> done) override;
  void LogEvent(const std::string& name, const EventParameters& parameters) override;

  void SetDefaults(Config defaults) override { defaults_ = std::move(defaults); }
  void Fetch(TimeSpan cacheExpiry, OnReply<> done) override;
  void Activate() override { active_ = fetched_; }
  std::optional<std::string> Value(const std::string& key) const override;

 private:
  Config defaults_;
  Config fetched_;
  Config active_;
  /// In real seconds since launch.
  std::optional<double> fetchedAt_;
};

}  // namespace sf
