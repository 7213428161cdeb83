#pragma once

#include "foundation/popups/popup.h"

namespace sf {

class BoxGift;

/// The day's gift: the player opens one box, sees what all of them held, and may take a second for an advert.
class PopupDailyGift : public SingletonPopup<PopupDailyGift> {
 public:
  void Show();

 private:
  ui::View Build() override;
  ui::View BuildBox(int index);
  Task HandleOnClickOpen(Handle<BoxGift> picked);
  void HandleWatchVideo(Handle<BoxGift> box);
  Task OpenSecondBox(Handle<BoxGift> box);
  void HideChoices();
  void HandleTakeGift();

  std::vector<Handle<BoxGift>> boxGifts_;
  Handle<Label> hint_;
  Handle<Widget> btnLostIt_;
  bool paid_ = false;
};

}  // namespace sf
