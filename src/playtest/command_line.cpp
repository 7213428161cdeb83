/*
 * Turns the program's arguments into one run of one command, and its outcome into an exit code.
 * Main stores the game before anything else, since TheGame hands out that same object. Run then
 * builds a parser from the general options and all registered commands, and passes the parsed
 * values to the body of the chosen one. Commands report failure by throwing.
 */
#include <CLI/CLI.hpp>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "playtest/command.h"
#include "playtest/game.h"

namespace sf::playtest {
namespace {

// The order matters: the values 0, 1 and 2 are the exit codes that the help text promises.
enum ExitCode { kHeld, kFailed, kBadUsage };

// Holds the one Game, built empty on first use and filled by Main.
Game& Handed() {
  static Game game;
  return game;
}

/// The system language that makes the game start in each of its own.
const std::map<std::string, std::string> kSystemLanguages{
    {"EN", "en"}, {"ID", "id"}, {"BR", "pt"}, {"MX", "es"}, {"VI", "vi"}};

// A ValidationError is a kind of ParseError, so a bad date ends in Run as bad usage.
DateTime ReadDate(const std::string& text) {
  if (const std::optional<DateTime> date = ParseDate(text)) return *date;
  throw CLI::ValidationError("--now", "must be like 2026-03-01T09:00:00");
}

Vec2 ReadSize(const std::string& text) {
  constexpr int kLongestSide = 8192;
  const std::vector<std::string> sides = Split(text, 'x');
  // A side that is no number becomes 0 and fails the test below. A lone "1920" is both front and
  // back, which is why the number of sides is tested too.
  const int width = ParseInt(sides.front()).value_or(0), height = ParseInt(sides.back()).value_or(0);
  if (sides.size() == 2 && std::min(width, height) > 0 && std::max(width, height) <= kLongestSide) {
    return Vec2(width, height);
  }
  throw CLI::ValidationError("--size", "must be like 1920x1080");
}

void AddOptions(CLI::App& app, Options& options) {
  app.add_option("--home", options.home, "The device's folder (default: a fresh one)");
  app.add_option("--cloud", options.cloud, "The services' folder, which two devices may share");
  app.add_option("--seed", options.seed, "The seed of all chance");
  app.add_option_function<std::string>(
      "--now", [&](const std::string& text) { options.now = ReadDate(text); }, "The clock: 2026-03-01T09:00:00");
  app.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.size = ReadSize(text); }, "The screen: 1920x1080");
  // Stores the system code and not the name typed: both "BR" and "br" become "pt".
  app.add_option("--lang", options.language, "The device's language")
      ->transform(CLI::CheckedTransformer(kSystemLanguages, CLI::ignore_case).description("EN|ID|BR|MX|VI"));
  app.add_flag_callback(
      "--verbose", [] { Log::SetLevel(Log::Level::Info); }, "Shows the game's whole log");
}

void AddCommand(CLI::App& app, const std::string& name, const CommandBody& command, Arguments& arguments) {
  // The fallthrough lets general options follow the command's name, as in `run --seed 3`.
  CLI::App* parser = app.add_subcommand(name, command.help)->fallthrough();
  for (const Parameter& parameter : command.parameters) {
    // The parser keeps this reference and writes to it later, which works because a std::map never
    // moves its values. The fallback stays if the option is not given.
    std::string& value = arguments[parameter.name] = parameter.fallback.value_or("");
    CLI::Option* option = parser->add_option(parameter.name, value, parameter.help)->required(!parameter.fallback);
    if (!parameter.choices.empty()) option->check(CLI::IsMember(parameter.choices));
  }
}

ExitCode Run(int argc, char** argv) {
  // Set before parsing, so that `--verbose` can still override it.
  Log::SetLevel(Log::Level::Warning);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // keeps its lines in order with the log's, and through a crash

  CLI::App app("Plays Statuefall without a window. Exit code 0: it held, 1: it failed, 2: bad usage.");
  app.require_subcommand(1);
  Options options;
  AddOptions(app, options);
  std::map<std::string, Arguments> arguments;
  for (const auto& [name, command] : Command::All()) AddCommand(app, name, command, arguments[name]);

  try {
    app.parse(argc, argv);
    const std::string name = app.get_subcommands().front()->get_name();
    Command::All().at(name).run(options, arguments[name]);
    return kHeld;
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives as a ParseError, but with exit code 0, so it counts as held.
    // This handler must stay ahead of the next, which would catch these errors too.
    return app.exit(error) == 0 ? kHeld : kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    // A command may find bad usage itself, after the parser has accepted the arguments.
    return dynamic_cast<const UsageError*>(&error) ? kBadUsage : kFailed;
  }
}

}  // namespace

int Main(int argc, char** argv, Game game) {
  Handed() = std::move(game);
  return Run(argc, argv);
}

const Game& TheGame() { return Handed(); }

}  // namespace sf::playtest
