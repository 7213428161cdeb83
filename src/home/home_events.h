#pragma once

#include "engine/core/engine.h"

namespace sf {

/// What the hub, the map and the pre-battle popup ask of the features around them.
struct HomeSignals {
  /// The map's endless button was tapped.
  Signal<> ShowEndlessStory;
};

inline HomeSignals& HomeEvents() { return Service<HomeSignals>(); }

}  // namespace sf
