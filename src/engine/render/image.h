#pragma once

#include <string>

#include "engine/core/math.h"

namespace sf {

struct ImageData;

/// Refers to a picture of assets/images by its name: `Image("ui/coin")`. It is cheap to copy and valid while the engine
/// runs, so constants hold names instead. The pixels are made when it is first drawn.
class Image {
 public:
  Image() = default;
  /// An empty name is no picture. One that is absent or malformed is reported as missing, and draws nothing.
  Image(std::string_view name);
  Image(const char* name) : Image(std::string_view(name)) {}
  Image(const std::string& name) : Image(std::string_view(name)) {}

  /// A picture from the bytes of a PNG, JPEG or SVG file, from now on known by `name`; no picture if they are none.
  static Image FromBytes(std::string name, std::string bytes);
  static bool Exists(std::string_view name);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Image&) const = default;

  const std::string& Name() const;
  /// In the picture's own pixels.
  Vec2 Size() const;
  /// From the top left corner.
  Vec2 Pivot() const;
  /// The borders that keep their size when a nine-slice picture is stretched; all 0 for others.
  Insets Slice() const;

  ImageData* Data() const { return data_; }

 private:
  ImageData* data_ = nullptr;
};

/// How many pixels of a picture make one world unit.
inline constexpr float kPixelsPerUnit = 100;

}  // namespace sf
