#pragma once

#include "engine/ui/view.h"
#include "foundation/rewards/game_reward.h"

namespace sf {

/// A reward on a tile, with its amount. A tap explains it.
class ButtonGiftPopupConfirm : public Button {
 public:
  explicit ButtonGiftPopupConfirm(const GameReward& reward, float side = 170);

  void SetValue(const GameReward& reward);

 private:
  GameReward reward_;
  Handle<Picture> thumbnail_;
  Handle<Label> countLabel_;
};

namespace ui {

inline ViewOf<ButtonGiftPopupConfirm> RewardSlot(const GameReward& reward, float side = 170) {
  return Make<ButtonGiftPopupConfirm>(reward, side);
}

}  // namespace ui
}  // namespace sf
