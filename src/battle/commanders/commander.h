#pragma once

#include "battle/commanders/army_tally.h"
#include "engine/core/node.h"
#include "foundation/types/battle_types.h"

namespace sf {

struct Level;

/// Whoever leads a side: its purse, its head count and its orders.
class Commander : public Node {
 public:
  GlobalOrder globalOrder = GlobalOrder::DEFEND;
  /// What each kind is to do; it may differ from the army's order.
  PerUnitType<GlobalOrder> dictUnitOrder{GlobalOrder::DEFEND};
  /// The population up to which it may train. Units that are given to it pass the limit.
  int MAX_NUMBER_OF_UNIT = 50;

  /// Called once by the director, before the field is laid out.
  virtual void Setup(const Level& level) = 0;
  /// A unit has come (+1) or died (-1).
  virtual void UpdateUnitNumber(UnitType type, int amount) = 0;

  /// The gold of this battle, which is not the profile's.
  float Gold() const { return gold_; }
  /// A negative amount spends.
  void AddGold(float amount) { gold_ += amount; }
  /// For a statue skin, during the set-up.
  void UpdateStartMiner(int more) { startMiner_ += more; }

  const ArmyTally& Army() const { return army_; }
  /// The population in use.
  int TotalUnitNumber() const { return totalUnitNumber_; }
  bool IsUnitNumberLimit() const { return totalUnitNumber_ >= MAX_NUMBER_OF_UNIT; }

  static float CostOf(UnitType type);
  static int PopulationOf(UnitType type);
  bool CanAfford(UnitType type) const { return gold_ >= CostOf(type); }

 protected:
  /// Gives the order to the army, and to the kinds from `first` to `last`.
  void Command(GlobalOrder order, UnitType first, UnitType last);
  /// Raises `cue` after a while, if this is that level of the story.
  void CueInStoryLevel(int levelId, float delay, Signal<>& cue);
  /// Until they are won, levels 4 and 5 answer an attack of either side with a taste of mages and of giants.
  void OfferFreeTroops();

  float gold_ = 0;
  int startMiner_ = 0;
  int totalUnitNumber_ = 0;
  ArmyTally army_;
};

}  // namespace sf
