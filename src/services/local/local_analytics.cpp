/*
 * Passes events to the journal and serves the remote configuration in two stages. Fetch fills
 * fetched_, but Value sees the new values only once Activate has copied them to active_.
 */
#include "services/local/local_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "services/local/event_journal.h"
#include "services/local/local_files.h"
#include "services/local/local_network.h"

namespace sf {
namespace {

AnalyticsService::Config ReadConfig() {
  std::filesystem::path file = CloudFile("remote_config.json");
  // The first file found is used whole; the two are not merged.
  if (!std::filesystem::exists(file)) file = ResourcePath("data/remote_config.json");
  const Json object = ReadJsonFile(file);
  if (!object.is_object()) throw FileError(file, "is not a JSON object");

  AnalyticsService::Config config;
  for (const auto& [key, value] : object.items()) {
    // Strings lose their quotes and other values become JSON text, so true is held as "true".
    config[key] = value.is_string() ? value.get<std::string>() : ToJsonText(value);
  }
  return config;
}

}  // namespace

void LocalAnalytics::CheckDependencies(OnReply<> done) {
  // This asks about the device, so it succeeds offline too.
  Network().Later([done = std::move(done)] {
    done({.error = Network().failing.contains(ServiceKind::Analytics) ? "The service is unavailable" : ""});
  });
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  Service<EventJournal>().Record({"analytics", name, parameters});
}

void LocalAnalytics::Fetch(TimeSpan cacheExpiry, OnReply<> done) {
  Network().Request(ServiceKind::Analytics, std::move(done), [&] {
    // With an expiry of an hour, a fetch 600 seconds after the last one keeps the old values and
    // still answers with success.
    if (fetchedAt_ && Time::RealNow() - *fetchedAt_ < TotalSeconds(cacheExpiry)) return;
    fetched_ = ReadConfig();
    // Set only after a successful read, so a failed one does not hold back the next try.
    fetchedAt_ = Time::RealNow();
  });
}

std::optional<std::string> LocalAnalytics::Value(const std::string& key) const {
  for (const Config* config : {&active_, &defaults_}) {
    if (config->contains(key)) return config->at(key);
  }
  return std::nullopt;
}

}  // namespace sf
