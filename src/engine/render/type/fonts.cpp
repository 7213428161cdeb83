#include "engine/render/type/fonts.h"

#include "engine/core/files.h"
#include "engine/core/format.h"

namespace sf {
namespace {

/// SDL measures in whole pixels; at this size that is fine enough for any other.
constexpr float kMeasuringSize = 1000;

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t character) {
  Metrics glyph;
  TTF_GlyphMetrics32(font, character, &glyph.left, &glyph.right, &glyph.bottom, &glyph.top, &glyph.advance);
  return glyph;
}

TTF_Font* Open(const std::filesystem::path& file) {
  TTF_Font* font = TTF_OpenFont(file.c_str(), static_cast<int>(kMeasuringSize));
  if (!font) throw FileError(file, TTF_GetError());
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

/// Cuts away the clear surroundings, but for one pixel. `origin` is where the baseline starts in `line`.
GlyphBitmap Cropped(const Bitmap& line, glm::ivec2 origin) {
  glm::ivec2 min(line.width, line.height);
  glm::ivec2 max(-1);
  for (int y = 0; y < line.height; ++y) {
    for (int x = 0; x < line.width; ++x) {
      if (line.At(x, y).a == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x, y});
    }
  }
  if (max.x < 0) return {};
  GlyphBitmap glyph{Bitmap(max.x - min.x + 3, max.y - min.y + 3), Vec2(min - origin - 1)};
  for (int y = min.y; y <= max.y; ++y) {
    std::copy_n(&line.At(min.x, y), max.x - min.x + 1, &glyph.bitmap.At(1, y - min.y + 1));
  }
  return glyph;
}

}  // namespace

GlyphBitmap Outlined(const GlyphBitmap& glyph, float radius) {
  const Bitmap& shape = glyph.bitmap;
  if (shape.pixels.empty()) return {};
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  // Each pixel at the shape's edge stamps a disc: its ink, plus how far inside the disc each pixel lies at 255 to the
  // pixel. A pixel keeps the most that it is stamped with, up to 255. A row of the disc falls away from its middle
  // alike on both sides, so a stamp's row is a run at 255 with a rim on each side, whose widths depend on the ink.
  const int halfSide = reach + 1;
  std::vector<int> halfDisc(side * halfSide);  // by row, and by columns from the middle
  for (int i = 0; i < side * halfSide; ++i) {
    halfDisc[i] = static_cast<int>(255 * (radius - glm::length(Vec2(i % halfSide, i / halfSide - reach))));
  }
  // For each row and ink: within how many columns of the middle the stamp is 255, and within how many it is above 0.
  struct Widths {
    int full, rim;
  };
  std::vector<Widths> widths(side * 256);
  for (int row = 0; row < side; ++row) {
    const int* values = &halfDisc[row * halfSide];
    Widths reached{0, 0};
    for (int ink = 1; ink < 256; ++ink) {
      while (reached.full < halfSide && ink + values[reached.full] >= 255) ++reached.full;
      while (reached.rim < halfSide && ink + values[reached.rim] > 0) ++reached.rim;
      widths[row * 256 + ink] = reached;
    }
  }

  GlyphBitmap grown{Bitmap(shape.width + 2 * reach, shape.height + 2 * reach), glyph.topLeft - Vec2(reach)};
  const int width = grown.bitmap.width;
  std::vector<uint8_t> cover(grown.bitmap.pixels.size());
  for (int y = 1; y < shape.height - 1; ++y) {
    for (int x = 1; x < shape.width - 1; ++x) {
      const int ink = shape.At(x, y).a;
      if (ink == 0) continue;
      uint8_t* top = &cover[y * width + x + reach];
      if ((shape.At(x - 1, y).a & shape.At(x + 1, y).a & shape.At(x, y - 1).a & shape.At(x, y + 1).a) == 255) {
        top[reach * width] = 255;
        continue;
      }
      for (int row = 0; row < side; ++row) {
        uint8_t* middle = top + row * width;
        const auto [full, rim] = widths[row * 256 + ink];
        if (full > 0) std::fill(middle - full + 1, middle + full, 255);
        for (int column = full; column < rim; ++column) {
          const auto value = static_cast<uint8_t>(ink + halfDisc[row * halfSide + column]);
          middle[column] = std::max(middle[column], value);
          middle[-column] = std::max(middle[-column], value);
        }
      }
    }
  }
  std::ranges::transform(cover, grown.bitmap.pixels.begin(), [](uint8_t ink) { return Bitmap::Pixel(ink); });
  return grown;
}

FontFace::FontFace(const std::filesystem::path& file)
    : measuring_(Open(file)), drawing_(Open(file)), capHeight_(MetricsOf(measuring_.get(), 'H').top / kMeasuringSize) {}

const FontFace::Character& FontFace::Find(char32_t character) {
  const auto [entry, isNew] = characters_.try_emplace(character);
  if (isNew) {
    const char32_t shown = TTF_GlyphIsProvided32(measuring_.get(), character) ? character : U'?';
    entry->second = {shown, MetricsOf(measuring_.get(), shown).advance / kMeasuringSize};
  }
  return entry->second;
}

float FontFace::ShapedWidth(std::u32string_view text) const {
  // SDL counts ink that overhangs the ends of a line; between two bars there is none.
  int width = 0;
  TTF_SizeUTF8(measuring_.get(), ("|" + EncodeUtf8(text) + "|").c_str(), &width, nullptr);
  return width / kMeasuringSize;
}

float FontFace::Kerning(char32_t left, char32_t right) {
  // SDL's own kerning call does not read OpenType tables, but its line shaping does.
  const auto [entry, isNew] = kernings_.try_emplace(uint64_t{left} << 32 | right);
  if (isNew) {
    const char32_t pair[] = {left, right};
    entry->second = ShapedWidth({pair, 2}) - ShapedWidth({pair, 1}) - ShapedWidth({pair + 1, 1}) + ShapedWidth({});
  }
  return entry->second;
}

GlyphBitmap FontFace::Rasterise(char32_t character, int size) {
  TTF_Font* font = drawing_.get();
  TTF_SetFontSize(font, size);
  const Metrics glyph = MetricsOf(font, character);
  const Bitmap line = Bitmap::FromSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  // SDL moves the line right and down as far as the glyph would otherwise stick out.
  return Cropped(line, {std::max(0, -glyph.left), std::max(TTF_FontAscent(font), glyph.top)});
}

Fonts::Fonts() : faces_{FontFace(ResourcePath("fonts/ExtraBold.otf")), FontFace(ResourcePath("fonts/SemiBold.otf"))} {}

}  // namespace sf
