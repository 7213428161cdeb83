/*
 * Skeleton effects that despawn by themselves: SkeletonVFX when its animation ends, FreezeEffect
 * when its timer does.
 */
#include "units/effects/skeleton_effects.h"

#include "engine/core/random.h"

namespace sf {

void SkeletonVFX::PlayVFX(std::string_view animation, float size, float speed) {
  scale = Vec2(size);
  timeScale = speed;
  Stop();
  Play(animation, [this] { Despawn(); });
}

void SkeletonVFX::Strike(float slowest, float fastest) {
  const float speed = Random::Range(slowest, fastest);
  PlayVFX("animation", Random::Range(0.8f, 1.2f), speed);
}

void FreezeEffect::OnEnable() {
  Stop();
  Play("animation");
}

void FreezeEffect::SetEffect(float duration) {
  // Without this the timer of an earlier freeze would still run and take the ice away too soon.
  melting_.Kill();
  melting_ = After(duration, [this] { Despawn(); });
}

}  // namespace sf
