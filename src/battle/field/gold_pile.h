#pragma once

#include "battle/field/object_base.h"

namespace sf {

class UnitBase;

/// A mine that never runs out. Two miners dig at a time, one on each side; others wait in line on its outer side.
class GoldPile : public ObjectBase {
 public:
  explicit GoldPile(FieldPoint place);

  void MinerEnqueue(const UnitBase* miner);
  /// The first in line takes over a digging place that comes free.
  void MinerDequeue(const UnitBase* miner);
  bool CanIMineNow(const UnitBase* miner) const { return miner == slots_[0] || miner == slots_[1]; }
  /// Where a miner is to stand; for a stranger, the end of the line.
  FieldPoint GetQueuePosition(const UnitBase* miner) const;
  /// How many dig or wait here.
  int GetQueueNumber() const;

 private:
  /// The outer digging place, then the inner.
  std::array<const UnitBase*, 2> slots_{};
  std::vector<const UnitBase*> minerQueue_;
};

}  // namespace sf
