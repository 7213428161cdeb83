#pragma once

#include <functional>

namespace sf {
class Engine;
}

namespace sf::playtest {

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

/// What the playtest needs of the game above it. Only app/ knows the start-up order and the tutorials, so the
/// program's main, which stands there, hands them over before any command runs.
struct Game {
  /// Makes a fresh engine into the game.
  std::function<void(Engine&)> start;
  /// Raises the moment in the present battle; false outside one.
  std::function<bool(Showcase)> showUnreached;
};

/// Runs the command line, with the game handed over. The exit code is 0 if it held, 1 if it failed, 2 on bad usage.
int Main(int argc, char** argv, Game game);

/// What Main was given.
const Game& TheGame();

}  // namespace sf::playtest
