#pragma once

#include "engine/render/text.h"

namespace sf {

/// A character or an inline picture, with the style that the tags before it give it.
struct StyledCharacter {
  char32_t character;
  Font font;
  float size;
  std::optional<Color> color;
  /// The number of the inline picture that stands here in place of a character.
  std::optional<int> picture;
};

/// Reads the tags of a text, if its style is rich. A closing tag that closes nothing is dropped.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace sf
