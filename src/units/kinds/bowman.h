#pragma once

#include "units/kinds/fighter.h"

namespace sf {

/// What the archer and his boss share: they halt a step short of their range, and nock the next arrow in a hurry.
class Bowman : public Fighter {
 public:
  /// The animations of all who carry a bow.
  static UnitAnimations Animations() { return UnitAnimations::Of("Archer", {"Archer/atk"}); }

 protected:
  Bowman(UnitType kind, MusterRules rules);

  /// The release, at a target that still lives.
  virtual void Shoot(UnitBase& foe);

 private:
  void OnActionEvent(std::string_view event) override;
};

}  // namespace sf
