#include "engine/render/gpu/raster_cache.h"

#include <bit>

#include "engine/core/engine.h"
#include "engine/render/images/image_data.h"
#include "engine/render/type/fonts.h"

namespace sf {
namespace {

constexpr size_t kBudgetBytes = 320 << 20;
/// Up to this many screen pixels a picture counts as small; likewise a font size.
constexpr float kSmallArea = 256 * 256;
constexpr float kSmallFont = 64;
/// Glyphs are rasterised at 8 to 362 pixels.
constexpr int kCoarsestFont = 6;
constexpr int kFinestFont = 17;
/// A level is good for scales slightly beyond it, so that rounding errors do not pick the next.
constexpr float kSlack = 0.9f;
constexpr float kOutlineSteps = 256;

/// The first level that is as fine as the scale: a float's exponent is the whole part of its logarithm.
int LevelFor(float scaleSquared) {
  return static_cast<int>(std::bit_cast<uint32_t>(scaleSquared * kSlack) >> 23) - 126;
}
float ScaleOf(int level) { return std::exp2(level / 2.0f); }

}  // namespace

Region RasterCache::Find(const ImageData& image, float scaleSquared) {
  if (image.index >= images_.size()) images_.resize(image.index + 1);
  Levels& levels = images_[image.index];
  const bool small = image.size.x * image.size.y * scaleSquared <= kSmallArea;
  const int level = std::clamp(LevelFor(scaleSquared) + small, kCoarsest, image.isVector ? kFinest : 0);
  const std::optional<Region>& region = levels[level - kCoarsest];
  return region ? *region : Rasterise(image, level, levels);
}

Region RasterCache::Rasterise(const ImageData& image, int level, Levels& levels) {
  std::optional<Region>& region = levels[level - kCoarsest];
  const Vec2 size = glm::ceil(image.size * ScaleOf(level));
  if (level > kCoarsest && std::max(size.x, size.y) > atlas_.LargestSide()) {
    const std::optional<Region>& coarser = levels[level - 1 - kCoarsest];
    region = coarser ? *coarser : Rasterise(image, level - 1, levels);
  } else {
    region = atlas_.Add(image.Rasterise(static_cast<int>(size.x), static_cast<int>(size.y)));
  }
  return *region;
}

const RasterCache::Glyph& RasterCache::Find(Font font, char32_t character, float screenSize, float outline) {
  const uint64_t level =
      std::clamp(LevelFor(screenSize * screenSize) + (screenSize <= kSmallFont), kCoarsestFont, kFinestFont);
  const auto steps = static_cast<uint64_t>(std::ceil(Clamp01(outline) * kOutlineSteps));
  const auto [entry, isNew] = glyphs_.try_emplace(steps << 48 | level << 40 | uint64_t(font) << 32 | character);
  if (isNew) {
    const float size = std::round(ScaleOf(static_cast<int>(level)));
    GlyphBitmap glyph = Service<Fonts>().Face(font).Rasterise(character, static_cast<int>(size));
    if (steps > 0) glyph = Outlined(glyph, size * steps / kOutlineSteps);
    const Vec2 extent(glyph.bitmap.width, glyph.bitmap.height);
    entry->second = {atlas_.Add(glyph.bitmap), {glyph.topLeft / size, (glyph.topLeft + extent) / size}};
  }
  return entry->second;
}

void RasterCache::BeginFrame() {
  if (baseBytes_ == 0) baseBytes_ = atlas_.Bytes();
  // A change of scene hides the cost of starting afresh, so it is done sooner then.
  const bool newScene = std::exchange(scene_, &Scene()).Get() != &Scene();
  const bool untidy = atlas_.PageCount() > 1 || atlas_.Bytes() > kBudgetBytes / 2;
  if ((newScene && untidy) || atlas_.Bytes() > std::max(kBudgetBytes, 2 * baseBytes_)) Clear();
}

void RasterCache::Clear() {
  atlas_.Clear();
  images_.clear();
  glyphs_.clear();
  baseBytes_ = 0;
}

}  // namespace sf
