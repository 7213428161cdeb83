// The script lines and conditions that concern the outside services.

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "foundation/storage/keys.h"
#include "online/account/play_fap_manager.h"
#include "online/analytics/global_event_manager.h"
#include "playtest/driver.h"
#include "playtest/script/words.h"
#include "services/local/event_journal.h"
#include "services/local/local_backend.h"
#include "services/local/local_network.h"
#include "services/local/local_social.h"

namespace sf::playtest {
namespace {

/// What a script has seen of the services and done to them, over all its restarts.
struct ServiceRecord {
  /// The analytics events as the game reports them, whether or not the service is ready to log them, and what the
  /// stand-ins were told besides.
  std::vector<JournalEntry> events;
  std::set<ServiceKind> failing;
  /// The game's last report, until the analytics service logs it: it is in `events` already.
  std::optional<JournalEntry> unlogged;

  void Reported(const std::string& name, const EventParameters& parameters) {
    unlogged = events.emplace_back("analytics", name, parameters);
  }
  void Recorded(const JournalEntry& entry) {
    const bool isReport = unlogged && entry.service == unlogged->service && entry.name == unlogged->name &&
                          entry.parameters == unlogged->parameters;
    isReport ? unlogged.reset() : events.push_back(entry);
  }
};

const LaunchHook kWatchServices("services", [](Driver& driver) {
  ServiceRecord& record = driver.Kept<ServiceRecord>();
  record.unlogged.reset();
  Network().failing = record.failing;
  // Heard before the analytics service hears it, which comes right after when it is ready.
  GlobalEventManager::Instance()->EvtSendEvent.Connect(&Persistent(),
                                                       [&record](auto&&... event) { record.Reported(event...); });
  Service<EventJournal>().recorded.Connect(&Persistent(),
                                           [&record](const JournalEntry& entry) { record.Recorded(entry); });
});

const ScriptCommand kOffline("offline", [](Driver& driver, Words words) {
  RequireWords(words, 0, 0, "offline");
  driver.SetOnline(false);
});

const ScriptCommand kOnline("online", [](Driver& driver, Words words) {
  RequireWords(words, 0, 0, "online");
  driver.SetOnline(true);
  Network().failing = driver.Kept<ServiceRecord>().failing = {};
});

const ScriptCommand kFail("fail", [](Driver& driver, Words words) {
  constexpr char kForm[] = "fail social|backend|analytics|adverts|store";
  const std::map<std::string, ServiceKind> kinds{{"social", ServiceKind::Social},
                                                 {"backend", ServiceKind::Backend},
                                                 {"analytics", ServiceKind::Analytics},
                                                 {"adverts", ServiceKind::Adverts},
                                                 {"store", ServiceKind::Store}};
  const auto kind = kinds.find(OnlyWord(words, kForm));
  if (kind == kinds.end()) throw UsageError(fmt::format("The line should read: {}", kForm));
  driver.Kept<ServiceRecord>().failing.insert(kind->second);
  Network().failing.insert(kind->second);
});

const ScriptCommand kLogin("login", [](Driver& driver, Words words) {
  if (driver.IsStarted()) throw UsageError("login comes before start");
  Service<LocalSocial>().LogInAs(OnlyWord(words, "login NAME"));
});

const ScriptCommand kRemote("remote", [](Driver&, Words words) {
  RequireWords(words, 2, 2, "remote KEY VALUE");
  const std::filesystem::path file = CloudFile("remote_config.json");
  Json config = ReadJsonFile(std::filesystem::exists(file) ? file : ResourcePath("data/remote_config.json"));
  config[words[0]] = words[1];
  std::ofstream(file) << ToJsonText(config);
});

const ScriptCommand kEvents("events", [](Driver& driver, Words) {
  for (const auto& [service, name, parameters] : driver.Kept<ServiceRecord>().events) {
    fmt::print("{} {} {}\n", service, name, ParametersAsText(parameters));
  }
});

const ScriptCondition kEvent("event", [](Driver& driver, Words words) {
  return std::ranges::count(driver.Kept<ServiceRecord>().events, OnlyWord(words, "event NAME"), &JournalEntry::name) >
         0;
});

/// Asks about the account that logged in last on this device.
const ScriptCondition kCloud("cloud", [](Driver&, Words words) {
  RequireWords(words, 1, 2, "cloud KEY [VALUE]");
  const std::string& current = PlayFapManager::Instance()->ID;
  const CloudValues save =
      Service<LocalBackend>().DataOf(current.empty() ? Prefs().GetString(Const::LAST_FACEBOOK_LOGIN_ID) : current);
  return save.contains(words[0]) && (words.size() == 1 || save.at(words[0]) == words[1]);
});

}  // namespace
}  // namespace sf::playtest
