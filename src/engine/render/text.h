#pragma once

#include <limits>
#include <vector>

#include "engine/render/image.h"

namespace sf {

enum class Font { Heavy, Body };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
  Font font = Font::Heavy;
  float size = 40;
  TextAlign align = TextAlign::Center;
  /// The outline's width as a share of the size; 0 for none.
  float outline = 0;
  Color outlineColor = kBlack;
  /// From one baseline to the next, as a share of the size.
  float lineHeight = 1.15f;
  /// Reads `<color=#rrggbb>`, `<size=40>`, `<size=80%>`, `<b>`, `<br>`, `<sprite=N>` and `<sprite index=N>`. Tags may
  /// nest or stay open; anything else in angle brackets is plain text. Inline picture N is the image "inline/N".
  bool rich = true;
  /// How far the outline is repeated below the text, as a share of the size, which makes it stand out.
  float outlineDrop = 0;

  bool operator==(const TextStyle&) const = default;
};

/// Text broken into lines and placed, with y down from its top left corner. Making one needs no renderer and gives the
/// same result at every screen density. A line's capitals stand in the middle of its height.
struct TextLayout {
  struct Glyph {
    char32_t character;
    Font font;
    /// The start of its baseline.
    Vec2 position;
    float size;
    /// Set by a colour tag.
    std::optional<Color> color;
  };
  struct Picture {
    Image image;
    Rect rect;
  };

  TextStyle style;
  std::vector<Glyph> glyphs;
  std::vector<Picture> pictures;
  /// The widest line, and the height of all. Lines are aligned within this width.
  Vec2 size;
  int lines = 0;
};

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// Breaks lines at "\n" and, to stay within `maxWidth`, between words. A single word that is wider sticks out.
TextLayout LayOutText(std::string_view text, const TextStyle& style, float maxWidth = kUnbounded);

/// What a rich text reads as, without its tags.
std::string StripTags(std::string_view richText);

}  // namespace sf
