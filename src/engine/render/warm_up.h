#pragma once

#include <utility>
#include <vector>

#include "engine/render/image.h"

namespace sf {

/// Pictures that a scene is about to show: `Service<PictureWarmUp>()`. The next frame that is built rasterises them
/// along with its own, so that nothing waits for them when they first appear. A rough size will do, since the exact one
/// is then sharpened a little in each frame.
struct PictureWarmUp {
  /// `pixelScale` is about how many screen pixels one of the picture's pixels will cover.
  void Add(Image image, float pixelScale) {
    if (image) wanted.emplace_back(image, pixelScale);
  }

  std::vector<std::pair<Image, float>> wanted;
};

}  // namespace sf
