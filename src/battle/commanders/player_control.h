#pragma once

#include "battle/commanders/commander.h"

namespace sf {

/// What the player did in a battle, for the report of its result.
struct BattleRecord {
  /// Units trained, and units lost.
  PerUnitType<int> built;
  PerUnitType<int> dead;
  int OrderRetreatTimes = 0;
  int OrderDefenseTimes = 0;
  int OrderAttackTimes = 0;
  int MaxPopulation = 0;
  /// Which attempt at the selected level this is.
  int Attempts = 0;
};

/// The sound of an order.
void PlayOrderSound(GlobalOrder order);
/// The sound of a tap that trains nobody.
void PlayRefusalSound();

/// The player's commander. It trains at once, and passes the player's orders on to the army.
class PlayerControl : public Singleton<PlayerControl, Commander> {
 public:
  void Setup(const Level& level) override;
  void UpdateUnitNumber(UnitType type, int amount) override;

  float PlayerPower() const { return army_.Power(); }
  const BattleRecord& Record() const { return record_; }

  /// Whether the population limit leaves room for one more of a kind.
  bool HasRoomFor(UnitType type) const { return totalUnitNumber_ + PopulationOf(type) <= MAX_NUMBER_OF_UNIT; }
  /// Without the gold or the room, it raises EvtLackOfGold or EvtLackOfRoom instead.
  void TrainUnit(UnitType type);

  /// Overrides whatever single kinds were told on the order board.
  void SetGlobalOrder(GlobalOrder order, bool isPlaySfx);
  void SetGlobalOrderRetreat(bool isPlaySfx) { SetGlobalOrder(GlobalOrder::RETREAT, isPlaySfx); }
  void SetGlobalOrderDefend(bool isPlaySfx) { SetGlobalOrder(GlobalOrder::DEFEND, isPlaySfx); }
  void SetGlobalOrderAttack(bool isPlaySfx) { SetGlobalOrder(GlobalOrder::ATTACK, isPlaySfx); }

  /// Grants the advantage, once, if an advert was watched for it before the battle.
  void CheckAdvantage();
  /// A purse of gold, a band of swordsmen through the portal, and a new population limit.
  void GrantAdvantage(int populationLimit);

 private:
  void SpawnStartArmy();

  BattleRecord record_;
};

}  // namespace sf
