#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

struct SDL_Surface;

namespace sf {

/// Pixels in memory, row by row from the top, their colours premultiplied by their alpha.
struct Bitmap {
  using Pixel = glm::u8vec4;

  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel fill = Pixel(0)) : width(columns), height(rows), pixels(columns * rows, fill) {}
  /// Takes over a surface with straight alpha, and frees it. Null gives an empty bitmap.
  static Bitmap FromSurface(SDL_Surface* surface);

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  /// Each new pixel is the average of those it covers.
  Bitmap Shrunk(int columns, int rows) const;
  /// With the outermost pixels repeated once all round.
  Bitmap Extruded() const;
  /// Of a bitmap drawn inside a border one pixel wide: fills the border as Extruded would.
  void FillBorder();
  /// For a graphics driver that cannot blend premultiplied colours.
  void MakeAlphaStraight();

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace sf
