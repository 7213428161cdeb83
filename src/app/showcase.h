#pragma once

namespace sf {

/// The moments of the story overlay and the older lessons that no play reaches: in the game they would be raised by
/// buttons of scenes that hold them, and none does. Shown on demand in the present battle, so that they can be seen
/// and checked like every other screen.
enum class Showcase {
  BoxesLevel3,
  BoxesLevel4,
  BoxesSpecial,
  /// The call for troops, while the first lesson is not yet passed.
  CallTroops,
  /// The call for troops' way out.
  TroopsReady,
  /// The support giants' stop, for level 6.
  SupportGiants,
  /// The older lessons, each placed into the battle as a scene would hold it.
  OlderMiner,
  OlderLevel1,
  OlderBooster,
  OlderLevel2,
  /// Started at its first step, which nothing calls.
  OlderRetreat,
  OlderMiniMap,
  OlderUpgrade,
};

/// Raises the moment; false outside a battle.
bool ShowUnreached(Showcase moment);

}  // namespace sf
