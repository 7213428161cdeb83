#pragma once

#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <unordered_map>

#include "engine/render/gpu/sdl_pointer.h"
#include "engine/render/images/bitmap.h"
#include "engine/render/text.h"

namespace sf {

/// A glyph in white, with a clear margin.
struct GlyphBitmap {
  Bitmap bitmap;
  /// From the start of the baseline, in pixels with y down.
  Vec2 topLeft;
};

/// The glyph's shape grown by `radius` pixels all round, which rounds its corners.
GlyphBitmap Outlined(const GlyphBitmap& glyph, float radius);

/// One weight of the typeface. Its measures are shares of the font size, and are looked up only once.
class FontFace {
 public:
  /// Throws a FileError if the file is no font.
  explicit FontFace(const std::filesystem::path& file);

  struct Character {
    /// What is drawn for it: itself, or a stand-in if the face lacks it.
    char32_t shown;
    float advance;
  };
  const Character& Find(char32_t character);
  float Kerning(char32_t left, char32_t right);
  float CapHeight() const { return capHeight_; }

  GlyphBitmap Rasterise(char32_t character, int size);

 private:
  using TtfFont = SdlPointer<TTF_Font, TTF_CloseFont>;

  float ShapedWidth(std::u32string_view text) const;

  TtfFont measuring_;
  TtfFont drawing_;
  float capHeight_;
  std::unordered_map<char32_t, Character> characters_;
  std::unordered_map<uint64_t, float> kernings_;
};

/// The game's typeface: `Service<Fonts>()`.
class Fonts {
 public:
  Fonts();
  FontFace& Face(Font font) { return faces_[static_cast<size_t>(font)]; }

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };

  Library library_;
  std::array<FontFace, 2> faces_;
};

}  // namespace sf
