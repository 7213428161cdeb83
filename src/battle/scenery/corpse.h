#pragma once

#include "engine/render/sprite.h"

namespace sf {

/// Bones that fade in on the ground, lie there for some seconds, and fade out on their way back to the pool.
class Corpse : public Sprite {
 public:
  static constexpr int kSpriteCount = 3;

  /// `zScale` is how near it lies: the nearer, the larger. At 7 it has its picture's size.
  Task Enable(int spriteType, float zScale);
};

}  // namespace sf
