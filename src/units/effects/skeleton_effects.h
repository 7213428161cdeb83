#pragma once

#include "engine/anim/skeleton.h"

namespace sf {

/// Plays one animation and returns to the pool.
class SkeletonVFX : public Skeleton {
 public:
  using Skeleton::Skeleton;

  void PlayVFX(std::string_view animation, float size = 1, float speed = 1);
  /// For a strike from the sky. Each has a size and a speed of its own, so that a volley does not look stamped.
  void Strike(float slowest, float fastest);
};

/// The ice that grows over a frozen unit.
class FreezeEffect : public Skeleton {
 public:
  using Skeleton::Skeleton;

  /// It melts `duration` seconds after the latest call.
  void SetEffect(float duration);

 private:
  void OnEnable() override;

  Tween melting_;
};

}  // namespace sf
