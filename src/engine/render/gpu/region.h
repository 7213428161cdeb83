#pragma once

#include <cstdint>

#include "engine/core/math.h"

struct SDL_Texture;

namespace sf {

/// Where a bitmap lies on the graphics card.
struct Region {
  SDL_Texture* texture = nullptr;
  Rect uv;
};

/// Where a picture was last found at a level of fineness, kept by whatever draws it in every frame, so that it is not
/// looked up again while the pictures that were rasterised stay where they are.
struct KnownRegion {
  /// Of the rasterised pictures; none is 0.
  uint32_t generation = 0;
  int level = 0;
  Region region;
};

}  // namespace sf
