#pragma once

#include "battle/unit/per_unit_type.h"
#include "engine/core/node.h"
#include "foundation/types/battle_types.h"

namespace sf {

struct Level;

/// Whoever leads a side, as its units and its statue know it.
class Commander : public Node {
 public:
  GlobalOrder globalOrder = GlobalOrder::DEFEND;
  /// What each kind is to do; it may differ from the army's order.
  PerUnitType<GlobalOrder> dictUnitOrder{GlobalOrder::DEFEND};

  /// Called once by the director, before the field is laid out.
  virtual void Setup(const Level& level) = 0;
  virtual void AddGold(float amount) = 0;
  /// A unit has come (+1) or died (-1).
  virtual void UpdateUnitNumber(UnitType type, int amount) = 0;
};

}  // namespace sf
