/*
 * Runs a script from a file or the standard input, line by line, with one driver for the whole
 * run. The first word of a line picks a registered command, which gets the other words as its
 * arguments. The first error ends the run, and usage errors and failures are thrown on with the
 * place in the script added.
 */
#include <iostream>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "playtest/command.h"
#include "playtest/script/words.h"

namespace sf::playtest {
namespace {

std::string ReadScript(const std::string& file) {
  if (file == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
  if (std::optional<std::string> text = ReadFile(file)) return *text;
  throw UsageError(file + " cannot be read");
}

void RunLine(Driver& driver, std::string_view line) {
  const std::vector<std::string> words = SplitWords(line);
  // Blank lines do nothing, but they still count in the line numbers of errors.
  if (words.empty()) return;
  const auto command = ScriptCommand::All().find(words[0]);
  if (command == ScriptCommand::All().end()) {
    throw UsageError(
        fmt::format("A line starts with one of: {}", fmt::join(std::views::keys(ScriptCommand::All()), ", ")));
  }
  driver.Attempt([&] { command->second(driver, Words(words).subspan(1)); });
}

void RunScript(const Options& options, const Arguments& arguments) {
  const std::string& file = arguments.at("SCRIPT");
  // The script is read before the driver is made, so an unreadable file is reported without one.
  const std::vector<std::string> lines = Split(ReadScript(file), '\n');
  Driver driver(options);
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto atLine = [&](const std::exception& error) {
      return fmt::format("{}:{}: {}\n{}", file, i + 1, Trim(lines[i]), error.what());
    };
    try {
      RunLine(driver, lines[i]);
    } catch (const UsageError& error) {
      throw UsageError(atLine(error));
    } catch (const Failure& error) {
      throw Failure(atLine(error));
    }
  }
}

const Command kRun("run", {"Runs a script", {{"SCRIPT", "Its file, or - for the standard input"}}, RunScript});

}  // namespace
}  // namespace sf::playtest
