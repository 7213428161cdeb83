#include "battle/unit/weapon_trail.h"

#include "battle/unit/unit_base.h"

namespace sf {

WeaponTrail::WeaponTrail(const UnitBase& owner, AnimationList trails)
    : Skeleton("fx/weapon_trail"), owner_(owner), trails_(std::move(trails)) {
  order = 1;
  crossFadeSeconds = 0;
  SetActive(false);
}

void WeaponTrail::Active(int index, float animationSpeed) {
  // The trails are drawn for each kind at its usual size; a boss's grow with it.
  const float size = owner_.displayScale / owner_.Template().displayScale;
  scale = {owner_.Facing() * size, size};
  timeScale = animationSpeed * 1.2f;
  SetActive(true);
  Play(index < std::ssize(trails_) ? trails_[index] : trails_.front(), [this] { SetActive(false); });
}

void WeaponTrail::OnDisable() {
  Skeleton::OnDisable();
  Stop();
}

}  // namespace sf
