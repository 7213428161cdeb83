#pragma once

#include "battle/commanders/commander.h"
#include "battle/field/formation.h"
#include "battle/unit/foe_index.h"

namespace sf {

class Goal;
class UnitBase;

/// All that one side has on the field.
class UnitManager : public Node {
 public:
  explicit UnitManager(bool isEnemySide);

  const bool isEnemy;
  Commander* commander = nullptr;
  /// The statue and the living units, in the order they came. Deaths erase from it: walk a copy to do harm.
  std::vector<UnitBase*> units;
  /// The archers who guard the statue. They cannot be attacked, and are not among `units`.
  std::vector<UnitBase*> baseArchers;
  /// `units` in order of x, for those who look for the nearest of them.
  FoeIndex foes;
  /// Null on a side that has no statue.
  Goal* goal = nullptr;
  Formation formation;
  /// Whether the last unit of a kind to look for a target found one.
  PerUnitType<bool> engaged;

  /// The node that holds the side's units of a kind, corpses included.
  Node* GetUnitParent(UnitType type) const { return containers_[type]; }
  std::vector<UnitBase*> UnitsOf(UnitType type) const;
  /// The earliest living unit of a kind; null if there is none.
  UnitBase* FirstOf(UnitType type) const;
  /// Takes a dying unit off the list and out of the formation.
  void RemoveUnit(UnitBase& unit);
  /// Puts every living unit of a kind into a state, and marks the kind as engaged if that is INTERCEPT.
  void SetstateUnit(UnitType type, UnitState state);
  /// Calls out more statue archers as the statue's health falls: three above 90 %, then four, and five from 70 %.
  void PostBaseArchers();

 private:
  void Awake() override;
  void Update() override;
  void PassOnCallReinforce();

  PerUnitType<Node*> containers_;
};

}  // namespace sf
