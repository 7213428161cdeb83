#include "engine/render/gpu/raster_cache.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <thread>
#include <type_traits>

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

/// A picture to be rasterised at a size, and the room in the atlas that it is to fill with its border.
struct Sheet {
  const ImageData* image;
  glm::ivec2 size;
  std::optional<Placement> place;
};

/// Rows of a picture that are drawn together.
struct Band {
  size_t sheet;
  int firstRow;
  int rows;
};

/// A band's rows with their part of the border; blank, and not `whole`, if the picture could not be drawn.
struct Drawn {
  Bitmap rows;
  bool whole;
};

/// Tallest first, so that the shelves of a page are filled closely, and in a fixed order, so that the same frames make
/// the same pages.
void ReserveRoom(Atlas& atlas, std::span<Sheet> sheets) {
  std::vector<size_t> order(sheets.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::ranges::stable_sort(order, std::greater(), [sheets](size_t i) { return sheets[i].size.y; });
  for (const size_t i : order) sheets[i].place = atlas.Reserve(sheets[i].size.x + 2, sheets[i].size.y + 2);
}

/// Big vector pictures are cut into bands, so that one of them does not keep all the others waiting, and the biggest
/// bands go first, so that all processors finish together. A picture without room is left out.
std::vector<Band> CutIntoBands(std::span<const Sheet> sheets) {
  std::vector<Band> bands;
  for (size_t i = 0; i < sheets.size(); ++i) {
    if (!sheets[i].place) continue;
    const glm::ivec2 size = sheets[i].size;
    const int count = sheets[i].image->isVector ? std::clamp(size.x * size.y / kBandPixels, 1, size.y) : 1;
    for (int band = 0; band < count; ++band) {
      const int firstRow = size.y * band / count;
      bands.push_back({i, firstRow, size.y * (band + 1) / count - firstRow});
    }
  }
  std::ranges::stable_sort(bands, std::greater(),
                           [sheets](const Band& band) { return sheets[band.sheet].size.x * band.rows; });
  return bands;
}

/// The band with its part of the border that the atlas needs: each edge of the picture once more, outside it. With
/// `straight` alpha for a driver that cannot blend premultiplied.
Drawn DrawBand(const Sheet& sheet, const Band& band, bool straight) {
  const ImageData& image = *sheet.image;
  const glm::ivec2 size = sheet.size;
  const Bitmap rows = band.rows == size.y ? image.Rasterise(size.x, size.y)
                                          : image.RasteriseRows(size.x, size.y, band.firstRow, band.rows);
  const bool whole = rows.width == size.x && rows.height == band.rows;
  const bool top = band.firstRow == 0;
  const bool bottom = band.firstRow + band.rows == size.y;
  Bitmap padded(size.x + 2, band.rows + top + bottom);
  if (!whole) return {std::move(padded), false};
  for (int row = 0; row < band.rows; ++row) std::copy_n(&rows.At(0, row), size.x, &padded.At(1, row + top));
  if (top) std::copy_n(&padded.At(1, 1), size.x, &padded.At(1, 0));
  if (bottom) std::copy_n(&padded.At(1, padded.height - 2), size.x, &padded.At(1, padded.height - 1));
  for (int row = 0; row < padded.height; ++row) {
    padded.At(0, row) = padded.At(1, row);
    padded.At(padded.width - 1, row) = padded.At(padded.width - 2, row);
  }
  if (straight) padded.MakeAlphaStraight();
  return {std::move(padded), true};
}

/// Draws `count` jobs side by side on up to kMostThreads threads, and sends each to `send` on this thread as soon as it
/// is done, in whatever order they come, while the others are still being drawn. This thread draws a job itself
/// whenever nothing is waiting to be sent. A failure is passed on once all the helpers are back, and its job counts as
/// done without being sent, so that nobody waits for it.
template <class Draw, class Send>
void DrawAndSend(size_t count, const Draw& draw, const Send& send) {
  struct Done {
    size_t job;
    std::optional<std::invoke_result_t<const Draw&, size_t>> result;
  };
  std::mutex lock;
  std::condition_variable ready;
  std::vector<Done> done;
  std::exception_ptr failure;
  std::atomic<size_t> next = 0;
  const auto attempt = [&](size_t job) -> Done {
    try {
      return {job, draw(job)};
    } catch (...) {
      const std::scoped_lock hold(lock);
      if (!failure) failure = std::current_exception();
      return {job, std::nullopt};
    }
  };
  const auto helper = [&] {
    for (size_t job = next++; job < count; job = next++) {
      Done drawn = attempt(job);
      const std::scoped_lock hold(lock);
      done.push_back(std::move(drawn));
      ready.notify_one();
    }
  };
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
  std::vector<std::future<void>> helpers;
  for (size_t each = 1; each < std::min(threads, count); ++each) {
    helpers.push_back(std::async(std::launch::async, helper));
  }

  for (size_t sent = 0; sent < count;) {
    std::vector<Done> batch;
    {
      std::unique_lock hold(lock);
      if (done.empty() && next >= count) ready.wait(hold, [&] { return !done.empty(); });
      batch.swap(done);
    }
    if (batch.empty()) {
      if (const size_t job = next++; job < count) batch.push_back(attempt(job));
    }
    for (const Done& each : batch) {
      if (each.result) send(each.job, *each.result);
    }
    sent += batch.size();
  }
  for (std::future<void>& each : helpers) each.get();
  if (failure) std::rethrow_exception(failure);
}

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
  // finer one from any distance. In a frame that must be exact, such a picture is then rasterised on its own at once
  // rather than with the rest of what the frame lacks, and lands elsewhere in the atlas: the same bitmap, whose soft
  // edges the sampler may round a level otherwise. Neither place is the more exact one.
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
  std::vector<Sheet> sheets;
  for (const auto& [image, level] : pictures) sheets.push_back({image, SizeAt(*image, level)});
  ReserveRoom(atlas_, sheets);
  const std::vector<Band> bands = CutIntoBands(sheets);

  const bool straight = !atlas_.IsPremultiplied();
  std::vector<bool> shown(sheets.size(), false);
  const auto draw = [&](size_t i) { return DrawBand(sheets[bands[i].sheet], bands[i], straight); };
  const auto send = [&](size_t i, const Drawn& drawn) {
    const Band& band = bands[i];
    Atlas::Fill(*sheets[band.sheet].place, band.firstRow == 0 ? 0 : band.firstRow + 1, drawn.rows);
    shown[band.sheet] = shown[band.sheet] || drawn.whole;
  };
  DrawAndSend(bands.size(), draw, send);

  // A picture in bands is shown if any of them could be drawn; one that could not be drawn at all shows nothing.
  for (size_t i = 0; i < pictures.size(); ++i) {
    std::optional<Region>& region = images_[pictures[i].image->index].levels[pictures[i].level - kCoarsest];
    if (!region) region = sheets[i].place && shown[i] ? sheets[i].place->region : Region{};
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
