/*
 * Cuts a script line into words and checks their number or turns them into numbers, so that a
 * command can read its words without tests of its own.
 */
#include "playtest/script/words.h"

#include <iomanip>
#include <sstream>

#include "engine/core/format.h"
#include "playtest/failure.h"

namespace sf::playtest {

std::vector<std::string> SplitWords(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  // Blanks go first, so a `#` counts only where a word would start: `a#b # c` gives the single
  // word `a#b`.
  while (!(stream >> std::ws).eof() && stream.peek() != '#') {
    // A quote without its partner reads to the end of the line and fails there.
    if (!(stream >> std::quoted(words.emplace_back()))) throw UsageError("A quote is not closed");
  }
  return words;
}

void RequireWords(Words words, size_t least, size_t most, std::string_view form) {
  if (words.size() < least || words.size() > most) throw UsageError(fmt::format("The form is: {}", form));
}

const std::string& OnlyWord(Words words, std::string_view form) {
  RequireWords(words, 1, 1, form);
  return words[0];
}

float ReadNumber(const std::string& word) {
  if (const std::optional<float> number = ParseFloat(word)) return *number;
  throw UsageError(fmt::format("\"{}\" is not a number", word));
}

int ReadWholeNumber(const std::string& word) {
  if (const std::optional<int> number = ParseInt(word)) return *number;
  throw UsageError(fmt::format("\"{}\" is not a whole number", word));
}

}  // namespace sf::playtest
