#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"
#include "engine/render/images/bitmap.h"

namespace sf {

/// A picture's file and what its head says about it.
struct ImageData {
  static constexpr std::string_view kKind = "image";

  /// The SVG or PNG file of a name, whether or not it exists.
  static std::filesystem::path FileOf(std::string_view name);
  static ImageData Load(const std::string& name);
  /// Throws a FileError that names `file` if the bytes are no picture.
  static ImageData Parse(std::string name, std::string bytes, const std::filesystem::path& file);

  /// The whole picture on so many pixels; a PNG is never enlarged. Empty if it cannot be done.
  Bitmap Rasterise(int width, int height) const;
  /// Of a vector picture on so many pixels, only `rows` rows from `firstRow` on: a big one can be made in bands side
  /// by side.
  Bitmap RasteriseRows(int width, int height, int firstRow, int rows) const;

  std::string name;
  Vec2 size;
  Vec2 pivot;
  Insets slice;
  bool isVector = false;
  std::string bytes;
  /// Numbers the pictures of one launch densely.
  size_t index = 0;
};

}  // namespace sf
