#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

namespace sf::playtest {

class Driver;
class Tour;

/// A named piece of the playtest that registers itself: defining one as a constant, in any file, is all it takes.
template <class Kind, class Body>
class Plugin {
 public:
  using Table = std::map<std::string, Body, std::less<>>;

  Plugin(const std::string& name, Body body) {
    if (!Entries().emplace(name, std::move(body)).second) throw std::logic_error(name + " is registered twice");
  }
  /// By name.
  static const Table& All() { return Entries(); }

 private:
  static Table& Entries() {
    static Table entries;
    return entries;
  }
};

/// What follows the first word of a script line or a condition.
using Words = std::span<const std::string>;

/// Shows something to `tour`. It is named for the class that it shows.
using Sheet = Plugin<struct SheetKind, std::function<void(Tour&)>>;
/// Measures something for `bench`, and prints it with Report.
using Benchmark = Plugin<struct BenchmarkKind, std::function<void(Driver&)>>;
/// A kind of script line, named by its first word.
using ScriptCommand = Plugin<struct ScriptCommandKind, std::function<void(Driver&, Words)>>;
/// Something that `expect` and `until` can ask about.
using ScriptCondition = Plugin<struct ScriptConditionKind, std::function<bool(Driver&, Words)>>;
/// Called for each new engine, before the game starts in it: to listen to something, or to carry it over a restart.
using LaunchHook = Plugin<struct LaunchHookKind, std::function<void(Driver&)>>;
/// Sets the stored keys of one kind of player for the monkey to start from. It may also start the game and take it
/// somewhere.
using MonkeyProfile = Plugin<struct MonkeyProfileKind, std::function<void(Driver&)>>;
/// Must be true after everything that the monkey does. It is named by what it promises.
using MonkeyInvariant = Plugin<struct MonkeyInvariantKind, std::function<bool()>>;

}  // namespace sf::playtest
