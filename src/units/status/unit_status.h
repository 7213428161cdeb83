#pragma once

#include "engine/core/node.h"
#include "foundation/types/battle_types.h"

namespace sf {

class UnitBase;

/// A timed condition of one unit. It ticks once a second, the first time at once.
class StatusInfomation {
 public:
  StatusInfomation(Status kind, int seconds) : type(kind), duration(seconds), cooldown(seconds) {}
  virtual ~StatusInfomation() = default;

  const Status type;
  const int duration;
  /// The ticks that are left.
  int cooldown;

  virtual void ApplyStatus(UnitBase& unit) = 0;
  /// May kill the unit, which clears the status before the tick returns.
  virtual void OnTick(UnitBase& /*unit*/) {}
  virtual void ClearStatus(UnitBase& unit) = 0;
};

/// The statuses that a unit carries: one of each type at most.
class UnitStatus : public Node {
 public:
  explicit UnitStatus(UnitBase& unit) : unit_(unit) {}

  /// Starts a status. If one of its type is active, only that one's count starts again.
  void Set(std::shared_ptr<StatusInfomation> status);
  bool IsContain(Status type) const { return GetStatus(type); }
  /// Null if it is not active.
  StatusInfomation* GetStatus(Status type) const;
  /// Ends them all.
  void Clear();

 private:
  Task Trigger(std::shared_ptr<StatusInfomation> status);

  UnitBase& unit_;
  /// Shared with each one's task, so that a status outlives the tick in which it kills.
  std::vector<std::shared_ptr<StatusInfomation>> currentStatus_;
};

}  // namespace sf
