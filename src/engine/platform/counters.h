#pragma once

#include <cstddef>

namespace sf {

/// What the last drawn frame cost: `Service<FrameCounters>()`.
struct FrameCounters {
  int drawCalls = 0;
  int triangles = 0;
  int vertices = 0;
  /// What the graphics driver holds for the pictures and glyphs.
  size_t textureBytes = 0;
  /// Stepping and drawing, without the wait for the display.
  double mainThreadSeconds = 0;
  /// From one shown frame to the next.
  double frameSeconds = 1.0 / 60;
};

/// The memory that the process holds now.
size_t ResidentBytes();

}  // namespace sf
