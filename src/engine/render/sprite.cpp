/*
 * Draws pictures and texts as nodes of the world. Stretched or partly filled sprites and all texts
 * are drawn in pixels with y down, through kFromPixels; a plain sprite takes the shorter way
 * through DrawSprite. A WorldText keeps its layout between draws until SetText changes the text.
 */
#include "engine/render/sprite.h"

namespace sf {
namespace {

/// From a picture's pixels with y down to world units with y up.
constexpr Transform kFromPixels{{1 / kPixelsPerUnit, 0}, {0, -1 / kPixelsPerUnit}};

}  // namespace

void Sprite::Draw(Painter& painter) const {
  if (!image) return;
  if (!size && fill >= 1)
    return painter.DrawSprite(image, Transform::From({}, 0, Vec2(1 / kPixelsPerUnit)), color, blend);

  const Vec2 extent = size ? *size * kPixelsPerUnit : image.Size();
  const Vec2 topLeft = -image.Pivot() * extent / image.Size();
  Painter inPixels = painter;
  inPixels.transform = painter.transform * kFromPixels;
  inPixels.DrawImage(image, {topLeft, topLeft + extent}, color, blend, fill);
}

WorldText::WorldText(const TextStyle& style, std::string text) : style_(style), text_(std::move(text)) {}

void WorldText::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layout_.reset();
}

void WorldText::Draw(Painter& painter) const {
  if (!layout_) layout_ = LayOutText(text_, style_);
  Painter inPixels = painter;
  inPixels.transform = painter.transform * kFromPixels;
  // A negative determinant would show the text mirrored. Turning the x axis round keeps it in
  // place, as it is centred on the origin.
  if (inPixels.transform.Determinant() < 0) inPixels.transform.xAxis *= -1;
  inPixels.DrawText(*layout_, -layout_->size / 2.0f, color);
}

}  // namespace sf
