#pragma once

#include <vector>

#include "battle/field/field.h"

namespace sf {

class UnitBase;
enum class GlobalOrder;

/// A place in a formation. Column 0 is the front; row 2 is the middle.
struct FormationSlot {
  int column = 0;
  int row = 0;
};

/// The ranks of one side's fighters, in columns of five: giants in front, then spearmen, swordsmen and minions, mages,
/// and archers last. They stand at the enemy's statue or before their own, as the army's order says.
class Formation {
 public:
  explicit Formation(bool isEnemy);

  /// Moves the ranks at once. A retreat leaves them where they were.
  void FollowOrder(GlobalOrder order);

  /// Units join when they spawn and leave when they die; the others close ranks. Kinds that do not fight in ranks are
  /// passed over. The ranks are laid out anew when a place is next asked for, so that a crowd joining or falling in one
  /// frame costs one layout.
  void AddUnit(UnitBase& unit);
  void RemoveUnit(UnitBase& unit);
  /// The members, in the order they joined.
  const std::vector<UnitBase*>& Units() const { return unitList_; }

  FieldPoint GetPositionInFormation(const UnitBase& unit);
  /// The unit's place once its own kind's order is weighed against the army's.
  FieldPoint GetPositionUnderOrders(const UnitBase& unit, GlobalOrder armyOrder, GlobalOrder kindOrder);
  /// The post of a boss giant.
  static FieldPoint GetBossFormation() { return {Field::kStatueX, 3}; }

 private:
  void LayOut();

  bool isEnemy_;
  float anchorX_;
  std::vector<UnitBase*> unitList_;
  /// Whether each member's slot is up to date with the list.
  bool isLaidOut_ = true;
};

}  // namespace sf
