#pragma once

#include <cstdint>

#include "engine/core/math.h"

struct SDL_Texture;

namespace sf {

struct ImageData;

/// Where a bitmap lies on the graphics card.
struct Region {
  SDL_Texture* texture = nullptr;
  Rect uv;
};

/// Where a picture was last found at a level of fineness, kept by whatever draws it in every frame, so that it is not
/// looked up again. RasterCache::Find goes by it only for the same picture at the same level in the same generation.
struct KnownRegion {
  /// Of the rasterised pictures; none is 0.
  uint32_t generation = 0;
  int level = 0;
  const ImageData* image = nullptr;
  Region region;
};

}  // namespace sf
