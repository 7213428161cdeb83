#pragma once

#include "engine/core/node.h"
#include "engine/render/painter.h"

namespace sf {

/// A picture in the world, standing on its pivot.
class Sprite : public Node {
 public:
  explicit Sprite(Image picture = {}, int drawOrder = 0) : image(picture) { order = drawOrder; }

  Image image;
  Blend blend = Blend::Normal;
  /// If set, the picture is stretched (or nine-sliced) to this many world units, its pivot keeping its relative place.
  std::optional<Vec2> size;
  /// The share of the width that is shown, from the left.
  float fill = 1;

 protected:
  void Draw(Painter& painter) const override;
};

/// A text in the world, centred on its position and never mirrored. Its style's size is in a picture's pixels.
class WorldText : public Node {
 public:
  explicit WorldText(const TextStyle& style = {}, std::string text = {});

  void SetText(std::string text);
  const std::string& Text() const { return text_; }

 protected:
  void Draw(Painter& painter) const override;

 private:
  TextStyle style_;
  std::string text_;
  mutable std::optional<TextLayout> layout_;  // made when first drawn
};

}  // namespace sf
