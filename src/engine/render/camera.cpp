/*
 * Derives the visible part of the world and its mapping to pixels from the Screen's height, so the
 * two agree.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"

namespace sf {

Rect Camera::View() const {
  const Vec2 screen = Service<Screen>().size;
  return Rect::Around(WorldPosition(), screen * (2 * halfHeight / screen.y));
}

Transform Camera::WorldToScreen() const {
  const Vec2 screen = Service<Screen>().size;
  // With 1080 pixels and a halfHeight of 5.4, a unit is 100 pixels. Pixels count downwards, hence
  // the negative y.
  const Vec2 pixelsPerUnit = Vec2(1, -1) * (screen.y / (2 * halfHeight));
  return Transform::From(screen / 2.0f - WorldPosition() * pixelsPerUnit, 0, pixelsPerUnit);
}

}  // namespace sf
