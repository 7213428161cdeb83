#pragma once

#include "engine/core/engine.h"

namespace sf {

/// What the hub, the map and the pre-battle popup ask of the features around them.
struct HomeSignals {
  Signal<> OpenNews;
  Signal<> OpenProfile;
  Signal<> OpenPvpLeaderboard;
  /// After a conquest battle, without the lobby's loading step.
  Signal<> ReopenPvpLobby;
  Signal<> ReopenTournament;

  /// The map's endless button was tapped.
  Signal<> ShowEndlessStory;
};

inline HomeSignals& HomeEvents() { return Service<HomeSignals>(); }

}  // namespace sf
