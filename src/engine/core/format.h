#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace sf {

/// A value for a placeholder.
struct FormatArg {
  FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArg(float number) : value(number) {}
  FormatArg(double number) : value(number) {}
  FormatArg(const char* text) : value(std::string(text)) {}
  FormatArg(std::string_view text) : value(std::string(text)) {}
  FormatArg(std::string text) : value(std::move(text)) {}

  std::variant<int64_t, float, double, std::string> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills numbered placeholders: `{0}`, and for numbers `{0:00}`, `{0:0.##}`, `{0:#,0}`, `{0:D2}`, `{0:F1}`, `{0:N0}`.
/// `{{` and `}}` are braces. A placeholder that is malformed or has no argument stays as written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

/// A number in US form whatever the locale: as short as reads back the same, or by a placeholder's pattern ("F1").
std::string ToText(const FormatArg& number, std::string_view pattern = {});

/// The whole text as a number, blanks around it allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// To the nearest whole number, halves to the even one; beyond the range of int, to its ends.
int RoundToInt(double value);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The characters of UTF-8 text; each invalid byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// For Latin letters with or without accents, Vietnamese among them.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace sf
