#pragma once

#include "units/status/unit_status.h"

namespace sf {

class StatusOrder;

/// The unit stands still in mid-pose.
class STUN : public StatusInfomation {
 public:
  STUN() : StatusInfomation(Status::STUN, 2) {}

  void ApplyStatus(UnitBase& unit) override;
  void ClearStatus(UnitBase& unit) override;

 private:
  Handle<Node> icon_;
};

/// The unit's blows are a little weaker.
class POISON : public StatusInfomation {
 public:
  POISON() : StatusInfomation(Status::POISON, 5) {}

  void ApplyStatus(UnitBase& unit) override;
  void ClearStatus(UnitBase& unit) override;

 private:
  Handle<StatusOrder> vfx_;
};

/// The unit walks and strikes at half its speed.
class FREEZE : public StatusInfomation {
 public:
  FREEZE() : StatusInfomation(Status::FREEZE, 5) {}

  void ApplyStatus(UnitBase& unit) override;
  void ClearStatus(UnitBase& unit) override;
};

/// Each tick burns the unit for a tenth of the blow that set it alight.
class IGNITE : public StatusInfomation {
 public:
  explicit IGNITE(float blow) : StatusInfomation(Status::IGNITE, 5), blow_(blow) {}

  void ApplyStatus(UnitBase& unit) override;
  void OnTick(UnitBase& unit) override;
  void ClearStatus(UnitBase& unit) override;

 private:
  float blow_;
  Handle<Node> vfx_;
};

/// The unit fights on as a zombie, which soon starts to rot and is dead by the last tick.
class TRANSFORM : public StatusInfomation {
 public:
  TRANSFORM() : StatusInfomation(Status::TRANSFORM, 6) {}

  void ApplyStatus(UnitBase& unit) override;
  void OnTick(UnitBase& unit) override;
  /// It falls as a zombie; its next life starts from its kind's looks again.
  void ClearStatus(UnitBase& unit) override;
};

}  // namespace sf
