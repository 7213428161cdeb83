/*
 * Turns SDL surfaces into premultiplied pixels and reworks those. FromSurface multiplies each
 * colour by its alpha, so Shrunk can average channels plainly without clear pixels tinting the
 * result. MakeAlphaStraight undoes this in place, so it belongs after any shrinking.
 */
#include "engine/render/images/bitmap.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/gpu/sdl_pointer.h"

namespace sf {

Bitmap Bitmap::FromSurface(SDL_Surface* surface) {
  SdlPointer<SDL_Surface, SDL_FreeSurface> source(surface);
  if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The surface is converted before reset frees it; a failed conversion leaves null.
    source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!source) return {};

  Bitmap bitmap(source->w, source->h);
  for (int y = 0; y < bitmap.height; ++y) {
    const uint8_t* in = static_cast<const uint8_t*>(source->pixels) + y * source->pitch;
    for (int x = 0; x < bitmap.width; ++x, in += 4) {
      // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
      // division gives 100.
      const auto faded = [in](int channel) { return (in[channel] * in[3] + 127) / 255; };
      bitmap.At(x, y) = Pixel(faded(0), faded(1), faded(2), in[3]);
    }
  }
  return bitmap;
}

Bitmap Bitmap::Shrunk(int columns, int rows) const {
  Bitmap small(std::min(columns, width), std::min(rows, height));
  for (int row = 0; row < small.height; ++row) {
    for (int column = 0; column < small.width; ++column) {
      glm::vec<4, uint32_t> sum(0);
      uint32_t count = 0;
      // The bounds leave no gap or overlap: 5 rows onto 2 give rows 0-1 and 2-4. As `small` is
      // never the larger, count is never 0 here.
      for (int y = row * height / small.height; y < (row + 1) * height / small.height; ++y) {
        for (int x = column * width / small.width; x < (column + 1) * width / small.width; ++x, ++count) {
          sum += At(x, y);
        }
      }
      small.At(column, row) = sum / count;
    }
  }
  return small;
}

Bitmap Bitmap::Extruded() const {
  Bitmap padded(width + 2, height + 2);
  for (int y = 0; y < height; ++y) std::copy_n(&At(0, y), width, &padded.At(1, y + 1));
  padded.FillBorder();
  return padded;
}

void Bitmap::FillBorder() {
  if (width < 3 || height < 3) return;
  std::copy_n(&At(0, 1), width, &At(0, 0));
  std::copy_n(&At(0, height - 2), width, &At(0, height - 1));
  // Runs after the rows, so that the corners are filled from them.
  for (int y = 0; y < height; ++y) {
    At(0, y) = At(1, y);
    At(width - 1, y) = At(width - 2, y);
  }
}

void Bitmap::MakeAlphaStraight() {
  for (Pixel& pixel : pixels) {
    for (int channel = 0; channel < 3 && pixel.a > 0; ++channel) pixel[channel] = pixel[channel] * 255 / pixel.a;
  }
}

}  // namespace sf
