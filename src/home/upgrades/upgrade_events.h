#pragma once

#include "engine/core/engine.h"

namespace sf {

/// What the upgrade and research screens tell the screens around them.
struct UpgradeSignals {
  /// The upgrade screen opens, or has gone. A pre-battle popup beneath it hides its content meanwhile.
  Signal<bool> ScreenShown;
  /// The guided upgrade has ended over the campaign map.
  Signal<> TutorialEndedOnMap;
};

inline UpgradeSignals& UpgradeEvents() { return Service<UpgradeSignals>(); }

}  // namespace sf
