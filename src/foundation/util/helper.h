#pragma once

#include <cmath>

/// Distances and bearings on a plane. A bearing is in degrees from +y towards +x, so that a step of length d moves by
/// (d * Sin(bearing), d * Cos(bearing)).
namespace sf::Helper {

inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kRadiansPerDegree = 0.017453292f;

constexpr float DistanceBetweenTwoPointSqr(float x1, float y1, float x2, float y2) {
  return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

inline float DistanceBetweenTwoPoint(float x1, float y1, float x2, float y2) {
  return std::sqrt(DistanceBetweenTwoPointSqr(x1, y1, x2, y2));
}

/// The bearing of the second point seen from the first, from 0 up to 360; 0 if they coincide.
inline float AngleBetweenTwoPoint(float x1, float y1, float x2, float y2) {
  if (y1 == y2) return x2 > x1 ? 90.0f : x2 < x1 ? 270.0f : 0.0f;
  const float angle = std::atan((x2 - x1) / (y2 - y1)) * kDegreesPerRadian + (y2 < y1 ? 180.0f : 0.0f);
  return angle < 0 ? angle + 360 : angle;
}

inline float Sin(float degrees) { return std::sin(degrees * kRadiansPerDegree); }
inline float Cos(float degrees) { return std::cos(degrees * kRadiansPerDegree); }

}  // namespace sf::Helper
