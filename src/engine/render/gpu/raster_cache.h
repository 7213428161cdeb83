#pragma once

#include <array>
#include <future>
#include <unordered_map>

#include "engine/core/node.h"
#include "engine/render/gpu/atlas.h"
#include "engine/render/text.h"

namespace sf {

/// Rasterises pictures and glyphs when they are first drawn, as finely as they are drawn, and keeps them in an atlas.
///
/// Fineness comes in levels, each √2 times the last, so whatever grows or shrinks passes only a few of them. Small
/// things get up to two texels for a screen pixel, which keeps them crisp between pixels and free of shimmer.
class RasterCache {
 public:
  struct Glyph {
    Region region;
    /// From the start of the baseline, for a font size of 1.
    Rect box;
  };

  /// A picture that is there at a neighbouring level only can be shown at that one for some frames, so that a zoom does
  /// not stutter: small ones are then sharpened a few in each frame, and big ones on another thread.
  enum class Sharpen { Soon, Now };

  explicit RasterCache(SDL_Renderer* renderer) : atlas_(renderer) {}

  /// `scaleSquared` is the square of how many screen pixels one of the picture's pixels covers.
  Region Find(const ImageData& image, float scaleSquared);
  /// With an `outline` (a share of the size), the glyph's shape grown by that much.
  const Glyph& Find(Font font, char32_t character, float screenSize, float outline);

  /// Starts afresh if too much has piled up. Regions are valid until the next call.
  void BeginFrame(Sharpen sharpen);
  void Clear();

  Atlas& Textures() { return atlas_; }

 private:
  static constexpr int kCoarsest = -10;
  static constexpr int kFinest = 6;
  using Levels = std::array<std::optional<Region>, kFinest - kCoarsest + 1>;

  /// A big picture that is being rasterised on the other thread.
  struct Job {
    size_t image;
    int level;
    std::future<Bitmap> bitmap;
  };

  static std::optional<Region> StandIn(const Levels& levels, int level);
  Region Make(const ImageData& image, int level, bool small);

  Atlas atlas_;
  std::vector<Levels> images_;  // by the picture's index
  std::unordered_map<uint64_t, Glyph> glyphs_;
  Handle<Node> scene_;
  /// What the first frame after a fresh start needed.
  size_t baseBytes_ = 0;
  Sharpen sharpen_ = Sharpen::Now;
  int texelsThisFrame_ = 0;
  std::optional<Job> job_;
};

}  // namespace sf
