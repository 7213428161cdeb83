#pragma once

#include "engine/core/math.h"

/// The battlefield's measures. x runs from the player's side (negative) to the enemy's, y is the height above the
/// ground, and z the depth: the larger, the farther back and the higher on the screen.
namespace sf::Field {

/// Where each side's units enter and retreat to.
inline constexpr float MAX_X = 40;
inline constexpr float FIELD_W = 2 * MAX_X;
/// Nobody fights beyond it.
inline constexpr float SAFE_X = 18;
/// The depths between which units enter.
inline constexpr float MIN_Z = 1.5f;
inline constexpr float MAX_Z = 8;
/// The screen's rise for each unit of depth.
inline constexpr float DEPTH_RATIO = 0.3f;

inline constexpr float kMiddleZ = 5;
inline constexpr float kStatueX = 16.5f;
inline constexpr float kPortalX = 21.5f;
/// Troops that are given to the player come through a portal up to this far ahead of its place.
inline constexpr float kPortalSpread = 3.1f;
/// Where the ground at depth 0 is drawn.
inline constexpr float kGroundY = -3.24f;

/// The direction along x in which a side attacks.
constexpr float Forward(bool isEnemy) { return isEnemy ? -1.0f : 1.0f; }
/// The x at `distance` from the middle, on a side's own half.
constexpr float OwnHalf(bool isEnemy, float distance) { return -Forward(isEnemy) * distance; }

/// Where blows may be struck.
constexpr bool InPlayZone(float x) { return x >= -SAFE_X && x <= SAFE_X; }
/// The slightly wider zone in which targets are sought and chased.
constexpr bool InChaseZone(float x) { return x >= -SAFE_X - 0.5f && x <= SAFE_X + 0.5f; }

inline Vec2 ToWorld(float x, float y, float z) { return {x, y + DEPTH_RATIO * z + kGroundY}; }
/// What stands nearer the front is drawn later.
inline int DrawOrder(float z) { return static_cast<int>(std::lrint(1000 - 100 * z)); }

}  // namespace sf::Field

namespace sf {

/// A place on the ground.
struct FieldPoint {
  float x = 0;
  float z = 0;
};

}  // namespace sf
