#pragma once

#include <span>

#include "units/kinds/soldier.h"

namespace sf {

class WeaponTrail;

/// A kind that fights in the ranks. It bleeds, takes more or less from the kinds that counter it, and stands ahead of
/// its place while it defends.
class Fighter : public Soldier {
 public:
  void Hit(float amount, UnitBase* source, bool knock) override;

 protected:
  Fighter(UnitTemplate kind, float defendOffset, MusterRules rules = {})
      : Soldier(std::move(kind), rules), defendOffset_(defendOffset) {}

  /// A blow's damage, doubled or halved by what the attacker's kind means to this one.
  float Countered(float amount, const UnitBase* source) const;

  virtual bool IsDefending() const { return KindOrder() == GlobalOrder::DEFEND; }
  bool MoveToward(FieldPoint point, bool prioritizeZ = false, float overrideSpeed = 0) override;
  /// Picks a target and steps towards it. False if there is none to chase, and it has fallen in again.
  bool CloseIn();

  /// The earliest opponent of a kind (not the nearest), if that one is nearer than `range`.
  UnitBase* FirstWithin(UnitType kind, float range) const;
  /// `favourite`, whatever the orders are, unless it is null or out of the play zone; else the usual choice.
  UnitBase* Prefer(UnitBase* favourite);

  /// Hits the target, if there is one.
  void Strike(std::span<const char* const> clips, std::string_view statueClip, bool knock = false);
  /// Only some blows are heard, or a melee would be one roar.
  void SoundBlow(const UnitBase& victim, std::span<const char* const> clips, std::string_view statueClip);
  /// For an event that is `prefix` and a number, plays that trail, counted from 1.
  void ShowTrail(WeaponTrail& trail, std::string_view event, std::string_view prefix) const;

 private:
  const float defendOffset_;
};

}  // namespace sf
