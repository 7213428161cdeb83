/*
 * Packs bitmaps into SDL textures and gives back the regions to draw them from. A bitmap with its
 * border goes through Reserve, which finds it a place, and Fill, which sends its pixels. Small
 * ones stand side by side on the shelves of the newest page; once that has no room a new page is
 * made, and the older ones take no more. Each page starts with a white spot, so that plain fills
 * can share its texture.
 */
#include "engine/render/gpu/atlas.h"

#include "engine/core/log.h"

namespace sf {
namespace {

constexpr int kPageSide = 4096;
/// What spills over from the first page is mostly a little, and a page's memory is all taken when it is made, so the
/// later pages are only so tall a share of it.
constexpr int kLaterPageShare = 4;
/// A bitmap that would take more than this share of a page stays apart.
constexpr float kLargestShare = 1.0f / 48;

// The source is added as it is, its colour being multiplied by alpha already, to what its alpha
// leaves of the target. A source alpha of 0 thus adds light without covering anything.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// The region leaves out the bitmap's outermost pixels, which keep its neighbours from bleeding in.
Placement Place(SDL_Texture* texture, Vec2 textureSize, SDL_Rect rect) {
  // A rect of 34x18 at (8, 16) shows the 32x16 pixels from (9, 17) to (41, 33).
  const Rect inner = Rect{{rect.x, rect.y}, {rect.x + rect.w, rect.y + rect.h}}.Grown(-1);
  return {texture, rect, {texture, {inner.min / textureSize, inner.max / textureSize}}};
}

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer) : renderer_(renderer), pageSide_(kPageSide) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // A maximum of 0 means that the driver names no limit.
  if (info.max_texture_width > 0) pageSide_ = std::min({kPageSide, info.max_texture_width, info.max_texture_height});
  // Whether a custom blend mode is supported shows only when it is set on a texture, so a tiny one
  // is made to try it.
  const Texture probe(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
  premultiplied_ = SDL_SetTextureBlendMode(probe.get(), PremultipliedBlend()) == 0;
}

Atlas::Texture Atlas::MakeTexture(int width, int height) {
  Texture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) {
    Log::Error("No texture of {}x{}: {}", width, height, SDL_GetError());
    return texture;
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture.get(), premultiplied_ ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
  // At 4 bytes a pixel, a page of 4096x4096 takes 64 MiB and a later one, a quarter as tall, 16
  // MiB.
  bytes_ += sizeof(Bitmap::Pixel) * width * height;
  return texture;
}

void Atlas::AddPage() {
  const int height = pages_.empty() ? pageSide_ : pageSide_ / kLaterPageShare;
  pages_.push_back({MakeTexture(pageSide_, height), height});
  AddWhite();
}

void Atlas::AddWhite() {
  const Bitmap white(4, 4, Bitmap::Pixel(255));
  // Needs a page whose shelves are still empty, where this small bitmap is sure to find room; the
  // result is used unchecked.
  const Placement placement = *Shelve(white.width, white.height);
  Fill(placement, 0, white);
  pages_.back().white = placement.region;
}

std::optional<Placement> Atlas::Shelve(int paddedWidth, int paddedHeight) {
  std::vector<Shelf>& shelves = pages_.back().shelves;
  // Keeps low bitmaps from wasting tall shelves: one of 30 rows goes on shelves up to 30 + 10 + 8
  // = 48 high.
  const int tallest = paddedHeight + paddedHeight / 3 + 8;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) {
    return row.height >= paddedHeight && row.height <= tallest && row.usedWidth + paddedWidth <= pageSide_;
  });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    // Rounded up to a multiple of 8, 30 to 32, so that bitmaps a little taller can use the shelf
    // too.
    const int height = (paddedHeight + 7) / 8 * 8;
    if (top + height > pages_.back().height) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {top, height});
  }
  // Gives the old width as the left edge and moves the shelf's end on in one step.
  const int left = std::exchange(shelf->usedWidth, shelf->usedWidth + paddedWidth);
  return Place(pages_.back().texture.get(), Vec2(pageSide_, pages_.back().height),
               {left, shelf->top, paddedWidth, paddedHeight});
}

std::optional<Placement> Atlas::Reserve(int paddedWidth, int paddedHeight) {
  if (paddedWidth <= 0 || paddedHeight <= 0 || std::max(paddedWidth, paddedHeight) > pageSide_) return std::nullopt;
  // On a page of 4096 the share is 349525 pixels, so 590x590 goes on a page and 600x600 stays
  // apart. So does anything over 682 rows, however narrow.
  if (paddedWidth * paddedHeight > kLargestShare * pageSide_ * pageSide_ || paddedHeight > pageSide_ / 6) {
    Texture& single = singles_.emplace_back(MakeTexture(paddedWidth, paddedHeight));
    if (!single) return std::nullopt;
    return Place(single.get(), Vec2(paddedWidth, paddedHeight), {0, 0, paddedWidth, paddedHeight});
  }
  if (!pages_.empty()) {
    if (const std::optional<Placement> placement = Shelve(paddedWidth, paddedHeight)) return placement;
  }
  AddPage();
  // The height limit makes this fit even a later page: at 4096, 682 rows round up to 688, and with
  // the white spot's shelf of 8 take 696 of 1024.
  return Shelve(paddedWidth, paddedHeight);
}

void Atlas::Fill(const Placement& placement, int firstRow, const Bitmap& rows) {
  // Rows of another width, or ones that would run past the bottom, are dropped, as they could
  // overwrite a neighbour on the page.
  if (!placement.texture || rows.width != placement.rect.w || firstRow + rows.height > placement.rect.h) return;
  const SDL_Rect place{placement.rect.x, placement.rect.y + firstRow, rows.width, rows.height};
  SDL_UpdateTexture(placement.texture, &place, rows.pixels.data(), rows.width * static_cast<int>(sizeof(Bitmap::Pixel)));
}

Region Atlas::Add(const Bitmap& bitmap) {
  // LargestSide leaves two pixels for the border: 4094 becomes 4096, which Reserve still takes.
  if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) > LargestSide()) return {};
  return AddExtruded(bitmap.Extruded());
}

Region Atlas::AddExtruded(Bitmap padded) {
  if (padded.pixels.empty()) return {};
  const std::optional<Placement> placement = Reserve(padded.width, padded.height);
  if (!placement) return {};
  // Has to come before Fill, which sends the pixels unchanged. The bitmap is this method's own
  // copy.
  if (!premultiplied_) padded.MakeAlphaStraight();
  Fill(*placement, 0, padded);
  return placement->region;
}

Region Atlas::White(const SDL_Texture* preferred) {
  if (pages_.empty()) AddPage();
  const auto page = std::ranges::find(pages_, preferred, [](const Page& each) { return each.texture.get(); });
  // A texture that is no page, such as a big bitmap's own, falls back on the newest page.
  return (page != pages_.end() ? *page : pages_.back()).white;
}

void Atlas::Clear() {
  pages_.clear();
  singles_.clear();
  bytes_ = 0;
}

void Atlas::Empty() {
  if (pages_.empty()) return Clear();
  // Moved out first, so that Clear does not destroy its texture with the others.
  Page first = std::move(pages_.front());
  Clear();
  bytes_ = sizeof(Bitmap::Pixel) * pageSide_ * first.height;
  first.shelves.clear();
  pages_.push_back(std::move(first));
  // Runs once the page is back in the list with empty shelves, as the white spot goes on the last
  // page.
  AddWhite();
}

}  // namespace sf
