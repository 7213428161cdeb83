#pragma once

#include "engine/ui/widget.h"
#include "foundation/rewards/game_reward.h"
#include "foundation/tables/row.h"

namespace sf {

/// One row of the table of gold that gems buy.
struct GoldPack {
  explicit GoldPack(const Row& row);

  GameReward reward;
  int gemPrice;
  std::string picture;
  std::string eventName;
};

/// The card that sells gold for gems.
class GoldPackShop : public Widget {
 public:
  explicit GoldPackShop(GoldPack pack);

 private:
  void OnBuyClick();

  GoldPack pack_;
};

}  // namespace sf
