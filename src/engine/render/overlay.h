#pragma once

#include "engine/core/engine.h"

namespace sf {

/// Something drawn over the world, as the interface is.
class Overlay {
 public:
  virtual ~Overlay() = default;
  /// The painter starts out in screen pixels.
  virtual void Render(Painter& painter) = 0;
};

/// Holds the overlay that the renderer draws last: `Service<OverlaySlot>()`.
struct OverlaySlot {
  Overlay* overlay = nullptr;
};

}  // namespace sf
