/*
 * Turns numbers into text and text into numbers. `FormatList` finds the placeholders and hands
 * each to `Fill`, which goes through `ToText`: the pattern is parsed into a `NumberStyle`, `Write`
 * rounds the number to plain digits, and `ApplyStyle` dresses them. Parsing is strict, with
 * nothing returned unless the whole trimmed text is a number.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace sf {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr int kMaxDigits = 99;

/// What a pattern such as "F1" or "#,0.0#%" asks of a number.
struct NumberStyle {
  int wholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
  bool percent = false;
  // Both views point into the pattern, which must outlive the style.
  std::string_view prefix;
  std::string_view suffix;
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` knows no plus sign, so one is skipped. In "+-5" it is left in place, to make the
  // parse fail.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Rejects empty text, numbers out of range, and leftovers as in "12x".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<NumberStyle> ParseLetterStyle(std::string_view pattern) {
  // The pattern must not be empty; `ParseStyle` sees to that.
  const char letter = ToUpper(pattern.substr(0, 1))[0];
  // A letter alone means one digit for D and two decimals for the others. For a pattern such as
  // "0.0" the rest is no whole number, so it falls through to the digit form in `ParseStyle`.
  const std::optional<int> digits = pattern.size() > 1 ? ParseInt(pattern.substr(1)) : letter == 'D' ? 1 : 2;
  if (!digits || *digits < 0 || *digits > kMaxDigits) return std::nullopt;
  if (letter == 'D') return NumberStyle{.wholeDigits = std::max(*digits, 1)};
  if (letter != 'F' && letter != 'N') return std::nullopt;
  return NumberStyle{.minDecimals = *digits, .maxDecimals = *digits, .grouped = letter == 'N'};
}

std::optional<NumberStyle> ParseStyle(std::string_view pattern) {
  if (pattern.empty() || pattern.size() > kMaxDigits) return std::nullopt;
  if (const auto style = ParseLetterStyle(pattern)) return style;
  const size_t last = pattern.find_last_of("0#");
  if (last == kNowhere) return std::nullopt;
  const size_t first = pattern.find_first_of("0#.");
  // In "#,0.0#%" this is "#,0.0#": the whole part "#,0" has one 0 and a comma, so one digit at
  // least and grouping; the decimals "0#" ask for at least one and at most two; "%" is the suffix.
  const std::string_view digits = pattern.substr(first, last + 1 - first);
  if (digits.find_first_not_of("0#.,") != kNowhere) return std::nullopt;

  const std::string_view whole = digits.substr(0, digits.find('.'));
  const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
  return NumberStyle{.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                     .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
                     .maxDecimals = static_cast<int>(decimals.size()),
                     .grouped = whole.find(',') != kNowhere,
                     .percent = pattern.find('%') != kNowhere,
                     .prefix = pattern.substr(0, first),
                     .suffix = pattern.substr(last + 1)};
}

/// `number` is plain digits with a point, already rounded to the style's most decimals.
std::string ApplyStyle(std::string_view number, const NumberStyle& style) {
  // A number that was rounded to zero loses its sign: -0.04 with one decimal arrives as "-0.0" and
  // is written without the minus.
  const bool negative = number.starts_with('-') && number.find_first_of("123456789") != kNowhere;
  // Leading zeros go too, so 0.5 has an empty whole part here; the style decides below whether a 0
  // is put back.
  number.remove_prefix(std::min(number.find_first_not_of("-0"), number.size()));
  std::string whole(number.substr(0, number.find('.')));
  std::string decimals(number.substr(std::min(whole.size() + 1, number.size())));

  // Drops closing zeros down to the style's least: for "0.0#", 1.50 becomes 1.5 and 1.00 becomes
  // 1.0.
  decimals.resize(std::max<size_t>(decimals.find_last_not_of('0') + 1, style.minDecimals), '0');
  whole.insert(0, std::max<ptrdiff_t>(style.wholeDigits - std::ssize(whole), 0), '0');
  // Works from the right, so that a comma never shifts a place still to come: 1234567 becomes
  // 1234,567 and then 1,234,567.
  for (ptrdiff_t place = std::ssize(whole) - 3; style.grouped && place > 0; place -= 3) whole.insert(place, 1, ',');
  return fmt::format("{}{}{}{}{}{}", negative ? "-" : "", style.prefix, whole, decimals.empty() ? "" : ".", decimals,
                     style.suffix);
}

std::string Write(const std::string& text, const std::optional<NumberStyle>&) { return text; }

template <class Number>
std::string Write(Number number, const std::optional<NumberStyle>& style) {
  const double value = static_cast<double>(number);
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Without a usable pattern the number is written in its shortest form; the test for zero keeps
  // "-0" out.
  if (!style) return value == 0 ? "0" : fmt::to_string(number);
  // Whole numbers skip the double, which cannot hold each integer beyond 2^53.
  if (std::integral<Number> && !style->percent) return ApplyStyle(fmt::to_string(number), *style);
  return ApplyStyle(fmt::format("{:.{}f}", style->percent ? value * 100 : value, style->maxDecimals), *style);
}

/// `inside` is what stands between a placeholder's braces.
std::optional<std::string> Fill(std::string_view inside, std::span<const FormatArg> args) {
  const size_t colon = inside.find(':');
  const std::optional<size_t> index = ParseNumber<size_t>(inside.substr(0, colon));
  if (!index || *index >= args.size()) return std::nullopt;
  return ToText(args[*index], colon == kNowhere ? "" : inside.substr(colon + 1));
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  while (!pattern.empty()) {
    const bool doubled = pattern.starts_with("{{") || pattern.starts_with("}}");
    const size_t close = pattern[0] == '{' && !doubled ? pattern.find('}') : kNowhere;
    // A placeholder that cannot be filled is not an error: its brace is copied like other text and
    // the rest follows, so "{9}" with one argument stays "{9}".
    if (const auto filled = close == kNowhere ? std::nullopt : Fill(pattern.substr(1, close - 1), args)) {
      text += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern[0];
      // A doubled brace is written once but consumed twice, so "{{0}}" gives "{0}".
      pattern.remove_prefix(doubled ? 2 : 1);
    }
  }
  return text;
}

std::string ToText(const FormatArg& number, std::string_view pattern) {
  return std::visit([&](const auto& value) { return Write(value, ParseStyle(pattern)); }, number.value);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> number = ParseNumber<float>(text);
  // `from_chars` also reads "inf" and "nan", which are turned away here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<double> ParseDouble(std::string_view text) {
  const std::optional<double> number = ParseNumber<double>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

int RoundToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The
  // clamp must precede the cast, which is undefined for values that an int cannot hold.
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  // For nothing but blanks the search finds no place, and the minimum removes the whole text.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // One piece exists from the start, so empty text gives one empty piece, and "a,,b" gives three
  // with an empty one between.
  std::vector<std::string> pieces(1);
  for (const char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // Empty text is found at every position, so the loop below would not end.
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so `to` may contain `from`: replacing "a" by "aa"
  // ends.
  for (size_t at = text.find(from); at != kNowhere; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace sf
