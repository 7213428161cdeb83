#pragma once

#include "engine/ui/button.h"
#include "foundation/rewards/game_reward.h"

namespace sf {

/// What a daily box holds for a roll from 0 to 99. Which booster it is, is drawn here.
GameReward DailyGiftFor(int roll);

/// One box of the daily gift, with room above for what it holds and below for its advert button.
class BoxGift : public Widget {
 public:
  /// The index picks the wrapping.
  explicit BoxGift(int index);

  /// Chooses the box, which shakes and throws off its lid. That takes a second.
  void Open();
  /// Draws what the box holds.
  void HandleRandom();
  /// Lets the reward rise above the box.
  Tween ShowReward();

  /// Only a chosen box is paid.
  bool IsChosen() const { return chosen_; }
  const GameReward& Reward() const { return reward_; }

  Handle<Button> button;
  Handle<Button> btnAds;

 private:
  GameReward reward_;
  bool chosen_ = false;
  Handle<Widget> box_;
  Handle<Widget> lid_;
  Handle<Widget> shine_;
  Handle<Widget> textGift_;
};

}  // namespace sf
