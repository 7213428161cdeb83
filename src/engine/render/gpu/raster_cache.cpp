#include "engine/render/gpu/raster_cache.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <thread>

#include <glm/gtx/component_wise.hpp>

#include "engine/core/engine.h"
#include "engine/core/heap.h"
#include "engine/render/type/fonts.h"

namespace sf {
namespace {

constexpr size_t kBudgetBytes = 256 << 20;
constexpr unsigned kMostThreads = 8;
/// A vector picture of more pixels than this is rasterised in bands of about so many.
constexpr int kBandPixels = 128 * 1024;
/// A batch of pictures to be sharpened is sent to the graphics driver in one frame: about a megabyte of them, or one
/// bigger picture.
constexpr int kTexelsPerBatch = 256 * 1024;

float ScaleOf(int level) { return std::exp2(level / 2.0f); }
glm::ivec2 SizeAt(const ImageData& image, int level) { return glm::ceil(image.size * ScaleOf(level)); }

}  // namespace

void RasterCache::Want(const ImageData& image, float scaleSquared) {
  if (image.index >= images_.size()) images_.resize(image.index + 1);
  int level = LevelOf(image, scaleSquared);
  while (level > kCoarsest && glm::compMax(SizeAt(image, level)) > atlas_.LargestSide()) --level;
  const Levels& levels = images_[image.index].levels;
  if (!levels[level - kCoarsest] && !StandIn(levels, level)) missing_.push_back({&image, level});
}

std::optional<Region> RasterCache::StandIn(const Levels& levels, int level) {
  for (const int step : {1, -1, 2, -2, 3, -3}) {
    const int near = level + step;
    if (near >= kCoarsest && near <= kFinest && levels[near - kCoarsest]) return levels[near - kCoarsest];
  }
  // What first shows far smaller than it was warmed up for, as a splat that grows from nothing, can be shown by a
  // finer one from any distance.
  for (int finer = level + 4; finer <= kFinest; ++finer) {
    if (levels[finer - kCoarsest]) return levels[finer - kCoarsest];
  }
  return std::nullopt;
}

Region RasterCache::Make(const ImageData& image, int level) {
  if (image.index >= images_.size()) images_.resize(image.index + 1);
  while (level > kCoarsest && glm::compMax(SizeAt(image, level)) > atlas_.LargestSide()) --level;
  Picture& picture = images_[image.index];
  std::optional<Region>& region = picture.levels[level - kCoarsest];
  if (region) return *region;

  const glm::ivec2 size = SizeAt(image, level);
  const std::optional<Region> standIn = StandIn(picture.levels, level);
  if (standIn && sharpen_ == Sharpen::Soon) {
    const uint32_t bit = 1u << (level - kCoarsest);
    if (!(picture.sharpening & bit) && texelsToSharpen_ < kTexelsPerBatch) {
      picture.sharpening |= bit;
      toSharpen_.push_back({&image, level});
      texelsToSharpen_ += size.x * size.y;
    }
    return *standIn;
  }
  if (standIn) return region.emplace(atlas_.Add(image.Rasterise(size.x, size.y)));
  missing_.push_back({&image, level});
  return {};
}

bool RasterCache::RasteriseMissing() {
  if (missing_.empty()) return false;
  const auto key = [](const Missing& each) { return std::pair(each.image->index, each.level); };
  std::ranges::sort(missing_, {}, key);
  const auto [end, last] = std::ranges::unique(missing_, {}, key);
  missing_.erase(end, last);

  Rasterise(missing_);
  missing_.clear();
  heap::GiveBackFreeMemory();
  return true;
}

void RasterCache::Rasterise(std::span<const Missing> pictures) {
  // Room in the atlas first, tallest first, so that the shelves of a page are filled closely, and in a fixed order, so
  // that the same frames make the same pages.
  std::vector<glm::ivec2> sizes;
  for (const auto& [image, level] : pictures) sizes.push_back(SizeAt(*image, level));
  std::vector<size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::ranges::stable_sort(order, std::greater(), [&sizes](size_t i) { return sizes[i].y; });
  std::vector<std::optional<Placement>> places(pictures.size());
  for (const size_t i : order) places[i] = atlas_.Reserve(sizes[i].x + 2, sizes[i].y + 2);

  // Big vector pictures are cut into bands, so that one of them does not keep all the others waiting, and the biggest
  // bands go first, so that all processors finish together.
  struct Band {
    size_t picture;
    int firstRow;
    int rows;
  };
  std::vector<Band> bands;
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (!places[i]) continue;
    const glm::ivec2 size = sizes[i];
    const int count = pictures[i].image->isVector ? std::clamp(size.x * size.y / kBandPixels, 1, size.y) : 1;
    for (int band = 0; band < count; ++band) {
      const int firstRow = size.y * band / count;
      bands.push_back({i, firstRow, size.y * (band + 1) / count - firstRow});
    }
  }
  std::ranges::stable_sort(bands, std::greater(),
                           [&sizes](const Band& band) { return sizes[band.picture].x * band.rows; });

  // Each band is drawn with its part of the border that the atlas needs, and sent to the graphics driver as soon as it
  // is done, while the others are still being drawn.
  struct Drawn {
    size_t band;
    Bitmap rows;
    bool whole;
  };
  const bool straight = !atlas_.IsPremultiplied();
  const auto draw = [&](size_t index) {
    const Band& band = bands[index];
    const ImageData& image = *pictures[band.picture].image;
    const glm::ivec2 size = sizes[band.picture];
    const Bitmap rows = band.rows == size.y ? image.Rasterise(size.x, size.y)
                                            : image.RasteriseRows(size.x, size.y, band.firstRow, band.rows);
    const bool whole = rows.width == size.x && rows.height == band.rows;
    const bool top = band.firstRow == 0;
    const bool bottom = band.firstRow + band.rows == size.y;
    Bitmap padded(size.x + 2, band.rows + top + bottom);
    if (!whole) return Drawn{index, std::move(padded), false};
    for (int row = 0; row < band.rows; ++row) std::copy_n(&rows.At(0, row), size.x, &padded.At(1, row + top));
    if (top) std::copy_n(&padded.At(1, 1), size.x, &padded.At(1, 0));
    if (bottom) std::copy_n(&padded.At(1, padded.height - 2), size.x, &padded.At(1, padded.height - 1));
    for (int row = 0; row < padded.height; ++row) {
      padded.At(0, row) = padded.At(1, row);
      padded.At(padded.width - 1, row) = padded.At(padded.width - 2, row);
    }
    if (straight) padded.MakeAlphaStraight();
    return Drawn{index, std::move(padded), true};
  };

  std::mutex lock;
  std::condition_variable ready;
  std::vector<Drawn> done;
  std::exception_ptr failure;
  std::atomic<size_t> next = 0;
  // A failure is passed on once all the helpers are back, and its band counts as done, so that nobody waits for it.
  const auto attempt = [&](size_t index) {
    try {
      return draw(index);
    } catch (...) {
      const std::scoped_lock hold(lock);
      if (!failure) failure = std::current_exception();
      return Drawn{index, {}, false};
    }
  };
  const auto helper = [&] {
    for (size_t i = next++; i < bands.size(); i = next++) {
      Drawn drawn = attempt(i);
      const std::scoped_lock hold(lock);
      done.push_back(std::move(drawn));
      ready.notify_one();
    }
  };
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
  std::vector<std::future<void>> helpers;
  for (size_t each = 1; each < std::min(threads, bands.size()); ++each) {
    helpers.push_back(std::async(std::launch::async, helper));
  }

  // This thread sends what is done, and draws a band itself whenever nothing is waiting to be sent.
  std::vector<bool> shown(pictures.size(), false);
  const auto send = [&](const Drawn& drawn) {
    const Band& band = bands[drawn.band];
    Atlas::Fill(*places[band.picture], band.firstRow == 0 ? 0 : band.firstRow + 1, drawn.rows);
    shown[band.picture] = shown[band.picture] || drawn.whole;
  };
  for (size_t sent = 0; sent < bands.size();) {
    std::vector<Drawn> batch;
    {
      std::unique_lock hold(lock);
      if (done.empty() && next >= bands.size()) ready.wait(hold, [&] { return !done.empty(); });
      batch.swap(done);
    }
    if (batch.empty()) {
      if (const size_t i = next++; i < bands.size()) batch.push_back(attempt(i));
    }
    for (const Drawn& drawn : batch) send(drawn);
    sent += batch.size();
  }
  for (std::future<void>& each : helpers) each.get();
  if (failure) std::rethrow_exception(failure);

  // A picture in bands is shown if any of them could be drawn; one that could not be drawn at all shows nothing.
  for (size_t i = 0; i < pictures.size(); ++i) {
    std::optional<Region>& region = images_[pictures[i].image->index].levels[pictures[i].level - kCoarsest];
    if (!region) region = places[i] && shown[i] ? places[i]->region : Region{};
  }
}

const RasterCache::Glyph& RasterCache::FindGlyph(uint64_t key) {
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) {
    const auto [outlineSteps, level, font, character] = GlyphKey::Unpacked(key);
    const float size = std::round(ScaleOf(level));
    GlyphBitmap glyph = Service<Fonts>().Face(font).Rasterise(character, static_cast<int>(size));
    if (outlineSteps > 0) glyph = Outlined(glyph, size * outlineSteps / kOutlineSteps);
    const Vec2 extent(glyph.bitmap.width, glyph.bitmap.height);
    entry->second = {atlas_.Add(glyph.bitmap), {glyph.topLeft / size, (glyph.topLeft + extent) / size}};
  }
  RecentSlot(key) = {key, &entry->second};
  return entry->second;
}

void RasterCache::BeginFrame(Sharpen sharpen) {
  missing_.clear();
  sharpen_ = sharpen;
  if (sharpening_ && sharpening_->bitmaps.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    Batch done = std::move(*sharpening_);
    sharpening_.reset();
    std::vector<Bitmap> bitmaps = done.bitmaps.get();
    for (size_t i = 0; i < bitmaps.size(); ++i) {
      const auto [image, level] = done.pictures[i];
      Picture& picture = images_[image->index];
      picture.sharpening &= ~(1u << (level - kCoarsest));
      // A picture made meanwhile, for a frame that had to be exact, stays.
      std::optional<Region>& region = picture.levels[level - kCoarsest];
      if (!region) region = atlas_.AddExtruded(std::move(bitmaps[i]));
    }
  }

  if (baseBytes_ == 0) baseBytes_ = atlas_.Bytes();
  // Each scene starts afresh, so that nothing that only the last one showed is kept; its load hides the cost.
  const bool newScene = std::exchange(scene_, &Scene()).Get() != &Scene();
  if (newScene || atlas_.Bytes() > std::max(kBudgetBytes, 2 * baseBytes_)) {
    Forget();
    atlas_.Empty();
  }
}

void RasterCache::EndFrame() {
  if (sharpening_ || toSharpen_.empty()) return;
  const auto sharpen = [](const std::vector<Missing>& pictures) {
    std::vector<Bitmap> bitmaps;
    for (const auto& [image, level] : pictures) {
      const glm::ivec2 size = SizeAt(*image, level);
      const Bitmap bitmap = image->Rasterise(size.x, size.y);
      bitmaps.push_back(bitmap.pixels.empty() ? Bitmap() : bitmap.Extruded());
    }
    return bitmaps;
  };
  texelsToSharpen_ = 0;
  std::vector<Missing> pictures = std::exchange(toSharpen_, {});
  std::future<std::vector<Bitmap>> bitmaps = std::async(std::launch::async, sharpen, pictures);
  sharpening_ = Batch{std::move(pictures), std::move(bitmaps)};
}

void RasterCache::Clear() {
  Forget();
  atlas_.Clear();
}

void RasterCache::Forget() {
  sharpening_.reset();
  toSharpen_.clear();
  texelsToSharpen_ = 0;
  missing_.clear();
  images_.clear();
  generation_ = NewGeneration();
  glyphs_.clear();
  recentGlyphs_.fill({});
  baseBytes_ = 0;
}

uint32_t RasterCache::NewGeneration() {
  static uint32_t last = 0;
  return ++last;
}

}  // namespace sf
