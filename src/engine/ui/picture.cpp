/*
 * Draws an image, or a share of it, into a widget's content rectangle, and draws world nodes
 * inside the interface. Picture reports a size to the layout and later fits its image into
 * whatever rectangle it was given. Figure moves its stage each time it has been laid out, since
 * the origin depends on that rectangle.
 */
#include "engine/ui/picture.h"

namespace sf {

Tween Picture::FillTo(float target, float seconds, Ease ease) {
  return TweenValue(
      fill, target, seconds, [this](float value) { fill = value; }, ease);
}

Widget::Demand Picture::MeasureContent(int axis) {
  if (!image || size[axis] == kFill) return {};
  const int other = 1 - axis;
  // With the other side given, this one follows the image's shape: a 200 by 100 image at height 50
  // becomes 200 * 50 / 100 = 100 wide.
  const float length = image.Size()[axis] * (size[other] >= 0 ? size[other] / image.Size()[other] : 1);
  return {length, length};
}

void Picture::Draw(Painter& painter) const {
  Widget::Draw(painter);
  if (!image || fill <= 0) return;

  const Rect room = ContentRect();
  const Vec2 ratio = room.Size() / image.Size();
  Rect rect = room;
  if (fit != Fit::Stretch) {
    const Vec2 shown = image.Size() * (fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    rect.min += (room.Size() - shown) * align;
    rect.max = rect.min + shown;
  }
  if (fill >= 1 && fit != Fit::Cover) return painter.DrawImage(image, rect, color, blend);

  Rect visible = rect.Intersection(room);
  // The share is taken of the part in view, not of the whole image: where 100 of a 200 wide image
  // are visible, a fill of 0.25 shows 25.
  const Vec2 hidden = visible.Size() * (1 - Clamp01(fill));
  switch (fillFrom) {
    case FillFrom::Left: visible.max.x -= hidden.x; break;
    case FillFrom::Right: visible.min.x += hidden.x; break;
    case FillFrom::Bottom: visible.min.y += hidden.y; break;
    case FillFrom::Top: visible.max.y -= hidden.y; break;
    default: return DrawSector(painter, rect);
  }
  painter.PushClip(visible);
  painter.DrawImage(image, rect, color, blend);
  painter.PopClip();
}

// A fan around the middle, with a rim point every eighth of a turn: the corners and the middles of the sides.
void Picture::DrawSector(Painter& painter, const Rect& rect) const {
  const float turn = fillFrom == FillFrom::Clockwise ? 1 : -1;
  const auto vertex = [&](Vec2 uv) { return MeshVertex{rect.min + rect.Size() * uv, uv, color}; };
  std::vector<MeshVertex> vertices{vertex(kCenter)};
  std::vector<int> indices;
  // A fill of 0.3 is 2.4 eighths, so the rays stand at 0, 45, 90 and 108 degrees and make three
  // triangles.
  for (int eighth = 0; eighth - 1 < Clamp01(fill) * 8; ++eighth) {
    const Vec2 ray = Direction(turn * std::min(45.0f * eighth, 360 * fill) - 90);
    // Dividing by the larger component takes the ray out to the edge of the square instead of a
    // circle.
    vertices.push_back(vertex(kCenter + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)))));
    if (eighth > 0) indices.insert(indices.end(), {0, eighth, eighth + 1});
  }
  painter.DrawMesh(image, vertices, indices, rect.Size().x / image.Size().x, blend);
}

Figure::Figure(float pixelsPerUnit, Vec2 origin) : origin_(origin) { stage_->scale = {pixelsPerUnit, -pixelsPerUnit}; }

void Figure::OnLaidOut() { stage_->position = ContentRect().min + ContentRect().Size() * origin_; }

void Figure::Draw(Painter& painter) const {
  Widget::Draw(painter);
  painter.DrawWorld(*stage_);
}

}  // namespace sf
