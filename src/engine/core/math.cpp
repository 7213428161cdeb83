/*
 * Reads a colour from text: names are tried first, then hex digits after a '#', whose count picks
 * the layout.
 */
#include "engine/core/math.h"

#include <charconv>

namespace sf {

std::optional<Color> Color::Parse(std::string_view text) {
  constexpr std::pair<std::string_view, uint32_t> kNames[] = {
      {"white", 0xffffff}, {"black", 0x000000},  {"grey", 0x9a94a8},   {"red", 0xff5a4a},  {"green", 0x7ed957},
      {"blue", 0x6cc4ff},  {"yellow", 0xffe066}, {"orange", 0xffa53a}, {"cyan", 0x6ff0f0}, {"purple", 0xd08aff}};
  for (const auto& [name, rgb] : kNames) {
    if (text == name) return Hex(rgb);
  }

  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  uint32_t digits = 0;
  // Parsing must reach the end, so "#12x" fails here; a lone "#" passes with no digits and falls
  // to the default case.
  if (std::from_chars(text.begin(), text.end(), digits, 16).ptr != text.end()) return std::nullopt;
  switch (text.size()) {
    // "#f80" gives 15/15, 8/15 and 0/15.
    case 3: return Color{(digits >> 8) / 15.0f, (digits >> 4 & 15) / 15.0f, (digits & 15) / 15.0f};
    case 6: return Hex(digits);
    case 8: return Hex(digits >> 8, (digits & 255) / 255.0f);
    default: return std::nullopt;
  }
}

}  // namespace sf
