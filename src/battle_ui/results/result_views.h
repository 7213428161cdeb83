#pragma once

#include "foundation/kit/kit.h"
#include "foundation/rewards/game_reward.h"

/// The parts that the end-of-battle popup and the chests dress their rewards with.
namespace sf {

/// Rewards side by side, which spring up one after another and count up to their amounts.
class RewardLines : public Widget {
 public:
  RewardLines();

  /// Takes the place of what was listed. With nothing to list, it hides.
  void List(const RewardList& rewards);
};

/// A stream of coins that flies from the middle of the screen into a counter as a payout lands there.
void FlyCoins(Widget& parent, Vec2 counter);

namespace ui {

/// Slowly turning rays on a glow.
View Radiance(Color color, float side);
/// A particle effect that plays around this point whenever it comes into view.
View Effect(std::string name);
/// A button that costs an advert, with what it pays in small print below its caption.
ViewOf<ChunkyButton> AdvertButton(ViewOf<Label> caption, const RewardList& pays = {});

}  // namespace ui
}  // namespace sf
