#pragma once

#include "economy/gifts/claim_buttons.h"
#include "economy/wheel/wheel_rules.h"
#include "foundation/popups/popup.h"

namespace sf {

class LuckyWheel;

/// One spin of the lucky wheel: free every eight hours, else for an advert.
class PopupLuckySpin : public SingletonPopup<PopupLuckySpin> {
 public:
  void Show();
  /// Refused until the close button has slid in, and from the spin on: then only the claim closes the popup.
  void Hide() override;

 private:
  ui::View Build() override;
  ui::View BuildOffer();
  void SlideInCloseButton();
  void SpinAds();
  Task Spin();
  void OfferPrize();
  void TakeReward(Claim claim);

  const std::vector<RewardLuckySpin> rewardLuckySpins_ = RollWheelSlots();
  /// The slot that the spin has drawn.
  std::optional<RewardLuckySpin> won_;
  bool canClose_ = false;
  Handle<LuckyWheel> wheel_;
  Handle<Widget> btnX_;
  Handle<Widget> offer_;
  Handle<Widget> goodLuck_;
  Handle<Label> caption_;
  Handle<Widget> showcase_;
  Handle<ClaimButtons> claimButtons_;
};

}  // namespace sf
