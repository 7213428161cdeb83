#pragma once

#include "online/run_singleton.h"
#include "services/event_parameter.h"

namespace sf {

/// Hands the hub's events to the analytics service once that is ready, and puts the remote configuration into force.
class FirebaseManager : public RunSingleton<FirebaseManager> {
 public:
  FirebaseManager();

  /// Checks the service, then fetches and applies the configuration. Called whenever the game's data has been loaded.
  void Init();

 private:
  void SendEvent(const std::string& event, const EventParameters& parameters) const;
  void FetchValue();
  void SetDefaultValue();
  /// Applies the keys in order. Throws a ParseError at the first that is unusable, which leaves the rest unread.
  void ReadConfiguration();

  bool isOk_ = false;
};

}  // namespace sf
