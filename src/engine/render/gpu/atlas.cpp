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

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// The region leaves out the bitmap's outermost pixels, which keep its neighbours from bleeding in.
Region Upload(SDL_Texture* texture, Vec2 textureSize, int left, int top, const Bitmap& padded) {
  const SDL_Rect place{left, top, padded.width, padded.height};
  SDL_UpdateTexture(texture, &place, padded.pixels.data(), padded.width * sizeof(Bitmap::Pixel));
  const Rect inner = Rect{{left, top}, {left + place.w, top + place.h}}.Grown(-1);
  return {texture, {inner.min / textureSize, inner.max / textureSize}};
}

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer) : renderer_(renderer), pageSide_(kPageSide) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  if (info.max_texture_width > 0) pageSide_ = std::min({kPageSide, info.max_texture_width, info.max_texture_height});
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
  bytes_ += sizeof(Bitmap::Pixel) * width * height;
  return texture;
}

void Atlas::AddPage() {
  const int height = pages_.empty() ? pageSide_ : pageSide_ / kLaterPageShare;
  pages_.push_back({MakeTexture(pageSide_, height), height});
  pages_.back().white = *Shelve(Bitmap(4, 4, Bitmap::Pixel(255)));
}

std::optional<Region> Atlas::Shelve(const Bitmap& padded) {
  std::vector<Shelf>& shelves = pages_.back().shelves;
  const int tallest = padded.height + padded.height / 3 + 8;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) {
    return row.height >= padded.height && row.height <= tallest && row.usedWidth + padded.width <= pageSide_;
  });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    const int height = (padded.height + 7) / 8 * 8;
    if (top + height > pages_.back().height) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {top, height});
  }
  const int left = std::exchange(shelf->usedWidth, shelf->usedWidth + padded.width);
  return Upload(pages_.back().texture.get(), Vec2(pageSide_, pages_.back().height), left, shelf->top, padded);
}

Region Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) > LargestSide()) return {};
  return AddExtruded(bitmap.Extruded());
}

Region Atlas::AddExtruded(Bitmap padded) {
  if (padded.pixels.empty() || std::max(padded.width, padded.height) > pageSide_) return {};
  if (!premultiplied_) padded.MakeAlphaStraight();

  if (padded.pixels.size() > kLargestShare * pageSide_ * pageSide_ || padded.height > pageSide_ / 6) {
    singles_.push_back(MakeTexture(padded.width, padded.height));
    return Upload(singles_.back().get(), {padded.width, padded.height}, 0, 0, padded);
  }
  if (!pages_.empty()) {
    if (const std::optional<Region> region = Shelve(padded)) return *region;
  }
  AddPage();
  return *Shelve(padded);
}

Region Atlas::White(const SDL_Texture* preferred) {
  if (pages_.empty()) AddPage();
  const auto page = std::ranges::find(pages_, preferred, [](const Page& each) { return each.texture.get(); });
  return (page != pages_.end() ? *page : pages_.back()).white;
}

void Atlas::Clear() {
  pages_.clear();
  singles_.clear();
  bytes_ = 0;
}

void Atlas::Empty() {
  if (pages_.empty()) return Clear();
  Page first = std::move(pages_.front());
  Clear();
  bytes_ = sizeof(Bitmap::Pixel) * pageSide_ * first.height;
  first.shelves.clear();
  pages_.push_back(std::move(first));
  pages_.back().white = *Shelve(Bitmap(4, 4, Bitmap::Pixel(255)));
}

}  // namespace sf
