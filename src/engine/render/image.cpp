/*
 * Ties picture names to entries of the shared asset cache: an Image holds a pointer to such an
 * entry, or null, and reads its details through that pointer on each call.
 */
#include "engine/render/image.h"

#include "engine/core/engine.h"
#include "engine/render/asset_cache.h"
#include "engine/render/images/image_data.h"

namespace sf {
namespace {

AssetCache<ImageData>& Library() { return Service<AssetCache<ImageData>>(); }

// Static, because Name returns a reference into it.
const ImageData& OrBlank(const ImageData* data) {
  static const ImageData kBlank;
  return data ? *data : kBlank;
}

}  // namespace

Image::Image(std::string_view name) : data_(name.empty() ? nullptr : Library().Find(name)) {}

Image Image::FromBytes(std::string name, std::string bytes) {
  Image image;
  // The same bytes under a known name keep their entry and are not parsed again; other bytes are
  // parsed and kept under that name.
  if (ImageData* known = Library().Peek(name); known && known->bytes == bytes) {
    image.data_ = known;
    return image;
  }
  try {
    image.data_ = Library().Keep(name, ImageData::Parse(name, std::move(bytes), name));
  } catch (const FileError& error) {
    Log::Warning("{}", error.what());
  }
  return image;
}

bool Image::Exists(std::string_view name) {
  std::error_code unreadable;
  return Library().Peek(name) || std::filesystem::exists(ImageData::FileOf(name), unreadable);
}

const std::string& Image::Name() const { return OrBlank(data_).name; }
Vec2 Image::Size() const { return OrBlank(data_).size; }
Vec2 Image::Pivot() const { return OrBlank(data_).pivot; }
Insets Image::Slice() const { return OrBlank(data_).slice; }

}  // namespace sf
