#pragma once

#include "units/kinds/soldier.h"

namespace sf {

class GoldPile;

/// Where a miner is in his round. Waiting for a place at the pile is part of the approach.
enum class MinerSubState { APPROACH, MINE, DROPOFF };

/// The worker. He never fights: he fills his bag at a gold pile and carries it home, and only then is the side paid.
/// The whole round takes place in the state SPECIAL.
class Miner : public Soldier {
 public:
  Miner();

  void Spawn(const SpawnOrder& order) override;
  void UpdateGoldBagSize(int more) { bagSize_ += more; }

 private:
  void UpdateFormation() override;
  void UpdateSpecial() override;
  void UpdateRetreat() override;
  float AnimationPace() const override;
  void OnActionEvent(std::string_view event) override;
  void OnKilled() override { LeavePile(); }

  void Approach();
  void Mine();
  /// One step; true on arrival.
  bool WalkTo(FieldPoint point);
  /// Null if there is none on his half.
  GoldPile* FindBestGoldPile() const;
  void LeavePile();
  void DropGold();
  /// 2 during his side's gold rush, else 1.
  float Zeal() const;

  MinerSubState substate_ = MinerSubState::APPROACH;
  GoldPile* targetPile_ = nullptr;
  /// Gold per second.
  float mineSpeed_ = 0;
  float goldHolding_ = 0;
  float bagSize_ = 0;
};

}  // namespace sf
