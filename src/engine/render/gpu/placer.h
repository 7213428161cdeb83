#pragma once

#include <algorithm>
#include <array>

#include "engine/core/lanes.h"
#include "engine/core/math.h"
#include "engine/render/images/image_data.h"

namespace sf {

/// A sprite's quad in four lanes, as a Transform of the unit square: its axes [x.x x.y | y.x y.y], and its origin twice
/// over [o.x o.y | o.x o.y].
struct Quad {
  Lanes axes;
  Lanes origin;

  /// Transform::Bounds of the unit square, [min.x min.y | max.x max.y], to the same bits but without a branch on the
  /// signs of the axes, which follow the turn of each part and are anybody's guess.
  [[gnu::always_inline]] Lanes Bounds() const {
    const Lanes center = PairSum(axes * 0.5f) + origin;
    const Lanes half = PairSum(Abs(axes)) / 2.0f;
    return LowHigh(center - half, center + half);
  }
};

/// The corners of the unit square that `quad` maps: its origin, past it along the x axis, then along the y axis from
/// there, and past the origin along the y axis.
[[gnu::always_inline]] inline std::array<Vec2, 4> Corners(const Transform& quad) {
  return {quad.origin, quad.origin + quad.xAxis, quad.origin + quad.xAxis + quad.yAxis, quad.origin + quad.yAxis};
}
/// The same, of the quad in lanes, to the same bits.
[[gnu::always_inline]] inline std::array<Vec2, 4> Corners(const Quad& quad) {
  // [o + x | o + y], and from there along the y axis: [o + x + y | o + y + y], whose low pair is wanted.
  const Lanes along = quad.origin + quad.axes;
  const Lanes across = along + HighTwice(quad.axes);
  return {Low(quad.origin), Low(along), Low(across), High(along)};
}

/// Whether the quad's upright bounds overlap `clip`, [min.x min.y | max.x max.y]: Rect::Overlaps of Quad::Bounds.
[[gnu::always_inline]] inline bool Reaches(const Quad& quad, Lanes clip) {
  const Lanes bounds = quad.Bounds();
  // Its min below the clip's max, and the clip's min below its max.
  return All(Lows(bounds, clip) < Highs(clip, bounds));
}

/// Places many sprites in one space, `outer`: their quads, worked out as Transform::operator* and Transform::operator*
/// of a point do, to the same bits.
class Placer {
 public:
  explicit Placer(const Transform& outer)
      : along_(Twice(outer.xAxis)), across_(Twice(outer.yAxis)), origin_(Twice(outer.origin)) {}

  /// The quad of the picture drawn by `outer * placement`, one unit to each of its pixels, with its pivot at the origin
  /// and y down the picture. As a Transform, with `space` for `outer * placement`, that is
  ///
  ///     {space.xAxis * size.x, space.yAxis * -size.y, space * Vec2(-pivot.x, pivot.y)}
  ///
  /// `scaleSquared` is RasterCache::ScaleSquared of `space`.
  [[gnu::always_inline]] Quad Place(const Transform& placement, const ImageData& image, float& scaleSquared) const {
    const Lanes axes = ApplyToVectors(along_, across_, Pair(placement.xAxis, placement.yAxis));
    const Lanes origin = along_ * placement.origin.x + across_ * placement.origin.y + origin_;
    const Lanes squares = axes * axes;
    scaleSquared = std::max(squares[0] + squares[1], squares[2] + squares[3]);
    const Lanes pivot = axes * Lanes{-image.pivot.x, -image.pivot.x, image.pivot.y, image.pivot.y};
    return {axes * Lanes{image.size.x, image.size.x, -image.size.y, -image.size.y}, PairSum(pivot) + origin};
  }

 private:
  Lanes along_;
  Lanes across_;
  Lanes origin_;
};

}  // namespace sf
