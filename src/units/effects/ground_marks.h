#pragma once

#include "engine/anim/skeleton.h"
#include "engine/render/sprite.h"
#include "foundation/types/unit_types.h"

namespace sf {

/// Split earth under a heavy blow.
class CrackEffect : public Sprite {
 public:
  /// Whether it has a small chance to stay for good.
  bool isLeave = false;

 private:
  void OnEnable() override;
};

/// A stain that spreads. More often than not it stays for good.
class BloodOnGroundEffect : public Sprite {
 private:
  void OnEnable() override;
};

/// What is left of a unit: bones, or its weapon.
class BoneEffect : public Skeleton {
 public:
  BoneEffect() : Skeleton("fx/remains") {}

  /// Picks remains that suit the kind, and lets them lie for up to a minute and a half.
  void RandomCoutTime(UnitType unitType);
};

}  // namespace sf
