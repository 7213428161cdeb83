#pragma once

#include "foundation/popups/popup.h"
#include "foundation/rewards/game_reward.h"

namespace sf {

/// One hour gift: locked, then to be had for an advert, then ticked off.
class HourGiftItem : public Widget {
 public:
  HourGiftItem(int id, RewardList rewards);

 private:
  void InitUI();
  void OnWatchClick();

  int id_;
  RewardList rewards_;
  Handle<Widget> card_;
  Handle<Widget> shine_;
  Handle<Widget> prize_;
  Handle<Widget> tick_;
  Handle<Widget> btnVideo_;
  Handle<Picture> buttonIcon_;
  Handle<Label> buttonText_;
};

/// The row of gifts that unlock one after another through the day.
class PopupHourGifts : public SingletonPopup<PopupHourGifts> {
 public:
  void Show();

 private:
  ui::View Build() override;
};

}  // namespace sf
