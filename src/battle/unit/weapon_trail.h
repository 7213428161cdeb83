#pragma once

#include "battle/unit/unit_template.h"
#include "engine/anim/skeleton.h"

namespace sf {

class UnitBase;

/// The streak that follows a swung weapon. A kind makes one in its constructor: `Add<WeaponTrail>(*this, names)`.
class WeaponTrail : public Skeleton {
 public:
  WeaponTrail(const UnitBase& owner, AnimationList trails);

  /// Plays one trail over the owner, the way it faces; the first if there is no such trail.
  void Active(int index, float animationSpeed);

 private:
  void OnDisable() override;

  const UnitBase& owner_;
  AnimationList trails_;
};

}  // namespace sf
