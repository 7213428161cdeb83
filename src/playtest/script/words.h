#pragma once

#include <vector>

#include "playtest/plugin.h"

/// Reading script lines. What makes no sense throws a UsageError.
namespace sf::playtest {

/// Splits at blanks, but not between double quotes, where a backslash keeps the next character. A word that starts with
/// `#` starts a comment.
std::vector<std::string> SplitWords(std::string_view line);

/// `form` is how the line should read, such as "key KEY [VALUE]".
void RequireWords(Words words, size_t least, size_t most, std::string_view form);
/// The one word that there must be.
const std::string& OnlyWord(Words words, std::string_view form);
float ReadNumber(const std::string& word);
int ReadWholeNumber(const std::string& word);

}  // namespace sf::playtest
