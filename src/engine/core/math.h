#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>
#include <optional>
#include <string_view>

#include "engine/core/lanes.h"

namespace sf {

using Vec2 = glm::vec2;

constexpr float Radians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float Degrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The value `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

/// A step of at most `distance` that never overshoots.
inline float MoveTowards(float from, float to, float distance) {
  return std::abs(to - from) <= distance ? to : from + std::copysign(distance, to - from);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float distance) {
  const float gap = glm::distance(from, to);
  return gap <= distance || gap == 0 ? to : from + (to - from) * (distance / gap);
}

inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
/// Where a turn by so many degrees takes +x.
inline Vec2 Turn(float degrees) { return degrees == 0 ? Vec2(1, 0) : Direction(degrees); }
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

/// An upright rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// Whether it overlaps anything at all, as Overlaps of itself: not if it is flat, turned inside out, or NaN.
  bool HasArea() const { return min.x < max.x && min.y < max.y; }
  bool Overlaps(const Rect& r) const {
    return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
  }
  Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
};

/// The widths of a rectangle's four borders.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 TopLeft() const { return {left, top}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

/// An affine map of the plane: where the axes and the origin go.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns +x towards +y, then moves.
  static Transform From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    return Turned(position, Turn(degrees), scale);
  }
  /// The same, with the Turn worked out already.
  static Transform Turned(Vec2 position, Vec2 turn, Vec2 scale) {
    return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
  }

  Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator*(Vec2 point) const { return ApplyToVector(point) + origin; }
  Transform operator*(const Transform& inner) const {
    // ApplyToVector of both axes at once, in four lanes.
    const Lanes axes = ApplyToVectors(Twice(xAxis), Twice(yAxis), Pair(inner.xAxis, inner.yAxis));
    return {Low(axes), High(axes), *this * inner.origin};
  }

  /// The upright rectangle around a mapped one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(*this * rect.Center(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
  }

  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// A map that flattens the plane has no inverse; it gives one that takes everything to zero.
  Transform Inverse() const {
    const float factor = Determinant() == 0 ? 0 : 1 / Determinant();
    Transform inverse{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }
};

/// A colour with straight alpha, each part from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a plain name such as "red".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace sf
