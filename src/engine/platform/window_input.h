#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace sf {

/// Hands a touch, mouse, key or text event to the Input; others are passed over. `windowSize` is in the points that the
/// mouse is reported in, which on a dense display are larger than the Screen's pixels.
void FeedInput(const SDL_Event& event, Vec2 windowSize);

}  // namespace sf
