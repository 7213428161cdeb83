#include "engine/render/gpu/raster_cache.h"

#include <bit>

#include "engine/core/engine.h"
#include "engine/render/images/image_data.h"
#include "engine/render/type/fonts.h"

namespace sf {
namespace {

constexpr size_t kBudgetBytes = 256 << 20;
constexpr int kTexelsPerFrame = 60'000;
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
  const bool small = image.size.x * image.size.y * scaleSquared <= kSmallArea;
  const int level = std::clamp(LevelFor(scaleSquared) + small, kCoarsest, image.isVector ? kFinest : 0);
  const std::optional<Region>& region = images_[image.index][level - kCoarsest];
  return region ? *region : Make(image, level, small);
}

std::optional<Region> RasterCache::StandIn(const Levels& levels, int level) {
  for (const int step : {1, -1, 2, -2, 3, -3}) {
    const int near = level + step;
    if (near >= kCoarsest && near <= kFinest && levels[near - kCoarsest]) return levels[near - kCoarsest];
  }
  return std::nullopt;
}

Region RasterCache::Make(const ImageData& image, int level, bool small) {
  const auto sizeAt = [&image](int at) { return glm::ivec2(glm::ceil(image.size * ScaleOf(at))); };
  while (level > kCoarsest && std::max(sizeAt(level).x, sizeAt(level).y) > atlas_.LargestSide()) --level;
  Levels& levels = images_[image.index];
  std::optional<Region>& region = levels[level - kCoarsest];
  if (region) return *region;

  const glm::ivec2 size = sizeAt(level);
  const auto rasterise = [&image, size] { return image.Rasterise(size.x, size.y); };
  const std::optional<Region> standIn = StandIn(levels, level);
  if (standIn && sharpen_ == Sharpen::Soon && (!small || texelsThisFrame_ >= kTexelsPerFrame)) {
    if (!small && !job_) job_ = {image.index, level, std::async(std::launch::async, rasterise)};
    return *standIn;
  }
  texelsThisFrame_ += size.x * size.y;
  return region.emplace(atlas_.Add(rasterise()));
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

void RasterCache::BeginFrame(Sharpen sharpen) {
  sharpen_ = sharpen;
  texelsThisFrame_ = 0;
  if (job_ && job_->bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    std::optional<Region>& region = images_[job_->image][job_->level - kCoarsest];
    if (!region) region = atlas_.Add(job_->bitmap.get());
    job_.reset();
  }

  if (baseBytes_ == 0) baseBytes_ = atlas_.Bytes();
  // A change of scene hides the cost of starting afresh, so it is done sooner then.
  const bool newScene = std::exchange(scene_, &Scene()).Get() != &Scene();
  const bool untidy = atlas_.PageCount() > 1 || atlas_.Bytes() > kBudgetBytes / 2;
  if ((newScene && untidy) || atlas_.Bytes() > std::max(kBudgetBytes, 2 * baseBytes_)) Clear();
}

void RasterCache::Clear() {
  job_.reset();
  atlas_.Clear();
  images_.clear();
  glyphs_.clear();
  baseBytes_ = 0;
}

}  // namespace sf
