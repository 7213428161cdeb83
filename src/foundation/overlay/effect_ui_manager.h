#pragma once

#include "engine/ui/widget.h"
#include "foundation/hud/currency_hud.h"
#include "foundation/rewards/game_reward.h"

namespace sf {

class CollectReward;
class MyToast;

/// What lies above every screen: the currency HUD, the payout, the curtain, the covers around adverts, and the toast.
/// It outlives scenes, so a callback that uses its caller is to be wrapped in Guarded.
class EffectUIManager : public Singleton<EffectUIManager, Canvas> {
 public:
  EffectUIManager();
  /// Made on first use.
  static EffectUIManager* Instance();

  // --- The curtain. It blocks touches while it moves, which it does in real time. A fade takes the place of one that
  // is running, whose callback is dropped.

  /// Uncovers the screen; quickly with `isAnim`.
  void AnimIn(Action callback = {}, bool isAnim = false);
  /// Covers the screen.
  void AnimOut(Action callback = {});

  // --- Rewards and messages

  /// Shows the rewards and then pays exactly what was shown, so any bonus belongs in the list.
  void CollectRewards(RewardList rewards);
  void CollectRewards(const GameReward& reward) { CollectRewards(RewardList{reward}); }
  /// What was showing when the game was killed. Once for each profile that is loaded.
  void PayOwedRewards();
  /// A toast.
  void SpawnMess(std::string message);
  /// Opens the shop at a scroll position, unless it is open or a tutorial is showing.
  void OnShopClick(float scrollValue);

  // --- Around an interstitial

  /// Announces the advert for two real seconds, and then calls back.
  void ShowLoadingAd(Action callback);
  /// Offers to remove adverts; `onCancel` runs if the player declines.
  void ShowRemoveAd(Action onCancel);
  void DisplayPopupRemoveAds(bool isShowing);

  // These start inactive, and are switched by the screens.
  Handle<HUDManager> hUDManager;
  /// Gold and gems without any buttons, for the end of a battle.
  Handle<Widget> hubInPopupEndgame;
  /// Lies behind a full-screen advert.
  Handle<Widget> blackMask;

  /// Kept by the shop.
  bool isOpenShop = false;

 private:
  ui::View BuildRemoveAdsOffer();
  void FadeCurtain(float target, float seconds, Action callback);
  Task AnnounceAdvert(Action callback);
  void OnCancelBoughtRemoveAd();

  Handle<CollectReward> collectReward_;
  Handle<Widget> curtain_;
  Handle<Widget> loadingAd_;
  Handle<Widget> removeAd_;
  Handle<Widget> removeAdsPack_;
  Handle<MyToast> toast_;
  Action cancelCallback_;
};

}  // namespace sf
