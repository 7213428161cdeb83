/*
 * Lays out rich text in steps: ParseRichText gives styled characters, Measure turns them into
 * cells with advance and kerning, BreakLines cuts the cells into lines, and Place sets glyphs and
 * pictures line by line. Lines are views into the vector of cells, which has to outlive them.
 */
#include "engine/render/text.h"

#include <span>

#include "engine/core/engine.h"
#include "engine/render/type/fonts.h"
#include "engine/render/type/rich_text.h"

namespace sf {
namespace {

/// Of an inline picture, as shares of the font size.
constexpr float kPictureHeight = 1.05f;
constexpr float kPictureMargin = 0.05f;
/// Lets a text fit the width that it was measured to have, whichever way that was rounded.
constexpr float kWidthTolerance = 0.01f;
constexpr char32_t kNoBreakSpace = 0xa0;

/// A character with the room that it takes.
struct Cell : StyledCharacter {
  Image image;
  /// Against the cell before it, unless it starts a line.
  float kerning = 0;
  float advance = 0;
};
using Line = std::span<const Cell>;

/// Control characters, zero-width marks and variation selectors.
bool IsInvisible(char32_t c) {
  return (c < ' ' && c != '\n') || (c >= 0x7f && c < 0xa0) || (c >= 0x200b && c <= 0x200f) ||
         (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff;
}

std::vector<Cell> Measure(const std::vector<StyledCharacter>& characters) {
  std::vector<Cell> cells;
  cells.reserve(characters.size());
  for (const StyledCharacter& styled : characters) {
    Cell cell{styled};
    if (cell.character == '\t') cell.character = ' ';
    // A skipped character leaves no cell, so its neighbours are kerned against each other.
    if (IsInvisible(cell.character)) continue;
    if (cell.picture) {
      cell.image = Image("inline/" + std::to_string(*cell.picture));
      if (!cell.image) continue;
      // The margin counts on both sides: at size 40 a square picture takes 40 * (1.05 + 0.1) = 46.
      cell.advance = cell.size * (kPictureHeight * cell.image.Size().x / cell.image.Size().y + 2 * kPictureMargin);
    } else if (cell.character != '\n') {
      FontFace& face = Service<Fonts>().Face(cell.font);
      const auto [shown, advance] = face.Find(cell.character);
      cell.character = shown;
      cell.advance = advance * cell.size;
      const Cell* before = cells.empty() ? nullptr : &cells.back();
      if (before && before->font == cell.font && !before->image && before->character != '\n') {
        cell.kerning = face.Kerning(before->character, shown) * cell.size;
      }
    }
    cells.push_back(cell);
  }
  return cells;
}

float WidthOf(Line line) {
  // The first cell's kerning refers to the line before, so it is taken off here, just as Place
  // leaves it out.
  float width = line.empty() ? 0 : -line[0].kerning;
  for (const Cell& cell : line) width += cell.kerning + cell.advance;
  return width;
}

// Greedy: each word's end is tested, and a line that has grown too wide is cut after the word
// before. If "aa bb cc" has room for two words, the test at 8 pushes cells 0 to 4 and starts the
// next line at 6; the space at 5 belongs to neither.
std::vector<Line> BreakLines(Line cells, float maxWidth) {
  std::vector<Line> lines;
  size_t start = 0;
  size_t wordStart = 0;
  size_t lastWordEnd = 0;
  for (size_t i = 0; i <= cells.size(); ++i) {
    // The end counts as a line break, which flushes the last line and gives an empty text one
    // empty line.
    const char32_t character = i < cells.size() ? cells[i].character : '\n';
    if (character != ' ' && character != '\n') continue;
    if (i > wordStart) {
      // Without a finished word on this line there is nowhere to cut, so an overlong word stays
      // whole.
      if (lastWordEnd > start && WidthOf(cells.subspan(start, i - start)) > maxWidth + kWidthTolerance) {
        lines.push_back(cells.subspan(start, lastWordEnd - start));
        start = wordStart;
      }
      lastWordEnd = i;
    }
    wordStart = i + 1;
    if (character == '\n') {
      // Blanks at the end count, so that a caret can stand after them, unless they would stick out.
      const Line whole = cells.subspan(start, i - start);
      // On a line of blanks alone, lastWordEnd may still lie before start; max keeps the count
      // from wrapping below 0.
      lines.push_back(WidthOf(whole) <= maxWidth ? whole : whole.first(std::max(lastWordEnd, start) - start));
      start = i + 1;
    }
  }
  return lines;
}

/// Adds a line below the layout's others.
void Place(Line line, TextLayout& layout) {
  const TextStyle& style = layout.style;
  // An empty line has no cell to measure and takes the style's size, so blank lines keep their
  // height.
  const float size = line.empty() ? style.size : std::ranges::max(line, {}, &Cell::size).size;
  const float capHeight = Service<Fonts>().Face(style.font).CapHeight();
  const float indent = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;

  // With size 40, line height 1.15 and a cap height of 0.7, the baseline lies 37 below the line's
  // top: capitals fill 9 to 37 of 46.
  Vec2 pen((layout.size.x - WidthOf(line)) * indent, layout.size.y + size * (style.lineHeight + capHeight) / 2);
  for (const Cell& cell : line) {
    if (&cell != line.data()) pen.x += cell.kerning;
    if (cell.image) {
      const Vec2 extent = cell.image.Size() * (cell.size * kPictureHeight / cell.image.Size().y);
      layout.pictures.push_back({cell.image, Rect::Around(pen + Vec2(cell.advance, -capHeight * size) / 2.0f, extent)});
    } else if (cell.character != ' ' && cell.character != kNoBreakSpace) {
      layout.glyphs.push_back({cell.character, cell.font, pen, cell.size, cell.color});
    }
    pen.x += cell.advance;
  }
  layout.size.y += size * style.lineHeight;
  ++layout.lines;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, float maxWidth) {
  const std::vector<Cell> cells = Measure(ParseRichText(text, style));
  const std::vector<Line> lines = BreakLines(cells, maxWidth);
  TextLayout layout{style};
  for (const Line line : lines) layout.size.x = std::max(layout.size.x, WidthOf(line));
  // Aligning needs the widest line, so all widths are known before the first line is placed.
  for (const Line line : lines) Place(line, layout);
  return layout;
}

}  // namespace sf
