/*
 * Writes each entry as a line of JSON, then passes it to the listeners of `recorded`.
 */
#include "services/local/event_journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/calendar.h"
#include "engine/core/json.h"
#include "services/local/local_files.h"

namespace sf {
namespace {

constexpr char kFile[] = "events.jsonl";
constexpr char kOlderFile[] = "events.old.jsonl";

// Being no template, this overload wins for a parameter that is a name alone.
Json ToJson(std::monostate) { return nullptr; }
Json ToJson(const auto& value) { return value; }

Json ToJson(const EventParameters& parameters) {
  Json object = Json::object();
  for (const auto& [name, value] : parameters) {
    // A name that occurs twice keeps its last value.
    object[name] = std::visit([](const auto& held) { return ToJson(held); }, value);
  }
  return object;
}

}  // namespace

void EventJournal::Record(const JournalEntry& entry) {
  Append(ToJsonText({{"time", FormatDate(WallClock::Now(), kIsoDateTime)},
                     {"service", entry.service},
                     {"name", entry.name},
                     {"parameters", ToJson(entry.parameters)}}));
  recorded(entry);
}

void EventJournal::Append(const std::string& line) {
  if (!file_.is_open()) file_.open(CloudFile(kFile), std::ios::app);
  file_ << line << std::endl;
  // Checked after the write, so a file can pass the limit by part of a line. If the file could not
  // be opened, tellp gives -1 and this returns too.
  if (file_.tellp() < kMostBytes) return;
  file_.close();
  std::error_code triedAgainWithTheNextLine;
  std::filesystem::rename(CloudFile(kFile), CloudFile(kOlderFile), triedAgainWithTheNextLine);
}

std::string ParametersAsText(const EventParameters& parameters) { return ToJsonText(ToJson(parameters)); }

}  // namespace sf
