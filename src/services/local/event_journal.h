#pragma once

#include <fstream>

#include "engine/core/engine.h"
#include "services/event_parameter.h"

namespace sf {

struct JournalEntry {
  /// "analytics", "social" or "store".
  std::string service;
  std::string name;
  EventParameters parameters;
};

/// Where the stand-ins record what they are told: events.jsonl in the services' folder, one JSON object a line. A full
/// file becomes events.old.jsonl, so that the two never grow without bound.
class EventJournal {
 public:
  static constexpr std::streamoff kMostBytes = 1 << 20;

  void Record(const JournalEntry& entry);

  Signal<JournalEntry> recorded;

 private:
  void Append(const std::string& line);

  std::ofstream file_;
};

/// The parameters as a JSON object; a name alone has null.
std::string ParametersAsText(const EventParameters& parameters);

}  // namespace sf
