#pragma once

#include <memory>

#include "foundation/types/unit_types.h"

namespace sf {

class UnitBase;

/// The battle ability of a skin set, for one life of one unit. By itself it is that of a set without any.
///
/// A hit first takes the health, then calls the victim's Damaged and the attacker's Attack, and only then tests for
/// death: so Damaged can save a unit, and Attack sees whether the blow is lethal.
class SkinSystemBase {
 public:
  virtual ~SkinSystemBase() = default;

  virtual void Spawn(UnitBase& /*owner*/) {}
  /// `damage` is the health that the target has just lost.
  virtual void Attack(UnitBase& /*target*/, float /*damage*/) {}
  virtual void Damaged(UnitBase& /*owner*/) {}
};

/// Never null. `owner` may be, for a set that is only shown.
std::unique_ptr<SkinSystemBase> MakeSkinAbility(UnitSkin set, UnitBase* owner);

}  // namespace sf
