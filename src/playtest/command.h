#pragma once

#include <optional>

#include "playtest/driver.h"

namespace sf::playtest {

/// An option ("--taps") or a positional argument ("DIR") of one command.
struct Parameter {
  std::string name;
  std::string help;
  /// Without one, it must be given.
  std::optional<std::string> fallback;
  /// Empty allows anything.
  std::vector<std::string> choices;
};

/// The values of a command's parameters, by their names.
using Arguments = std::map<std::string, std::string>;

struct CommandBody {
  std::string help;
  std::vector<Parameter> parameters;
  /// Returns if the game held, and throws if not.
  std::function<void(const Options&, const Arguments&)> run;
};

/// A command of the playtest program, such as `run`.
using Command = Plugin<struct CommandKind, CommandBody>;

/// The plugins of a kind whose names contain the command's `--only`.
template <class Kind>
typename Kind::Table Selected(const Arguments& arguments) {
  const std::string& part = arguments.at("--only");
  typename Kind::Table table = Kind::All();
  std::erase_if(table, [&](const auto& entry) { return entry.first.find(part) == std::string::npos; });
  if (table.empty()) throw UsageError(fmt::format("Nothing has \"{}\" in its name", part));
  return table;
}

}  // namespace sf::playtest
