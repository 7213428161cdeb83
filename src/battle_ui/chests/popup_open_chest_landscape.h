#pragma once

#include "foundation/popups/popup.h"
#include "foundation/rewards/game_reward.h"

namespace sf {

class Skeleton;

/// A chest bursts open and shows three rewards. An advert claims them; closing keeps the chest for another draw.
class PopupOpenChestLandscape : public SingletonPopup<PopupOpenChestLandscape> {
 public:
  /// `spend` uses the chest up, if it is claimed. `closed` runs as the popup goes, either way.
  void Open(Action spend, Action closed);
  void Hide() override;

 private:
  ui::View Build() override;
  Task Unveil();
  void LetOut(int slot);
  void OnWatchClick();
  Task Claim();

  RewardList rewardLst_;
  /// Empty once the chest has been claimed.
  Action spend_;
  Action closed_;

  Handle<Widget> stage_;
  Handle<Widget> rays_;
  Handle<Figure> chest_;
  Handle<Skeleton> chestAnim_;
  Handle<Widget> buttonWatch_;
  Handle<Widget> buttonLose_;
};

}  // namespace sf
