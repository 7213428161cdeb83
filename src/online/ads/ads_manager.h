#pragma once

#include <optional>

#include "engine/core/calendar.h"
#include "online/analytics/vocabulary.h"
#include "online/run_singleton.h"

namespace sf {

class MaxApplovin;

/// The advert policy: every screen asks it for interstitials, rewarded adverts and the banner. Any callback may be
/// empty and runs at most once. It may run much later, so wrap one that touches a node in Guarded.
class AdsManager : public RunSingleton<AdsManager> {
 public:
  AdsManager();

  /// Shows an interstitial if one is due, behind a short loading overlay; every few times, the offer to remove adverts
  /// comes first. `closeEvent` runs when all that is over, or at once if nothing is due. Only a request made during the
  /// overlay, which is a double tap, is dropped without it.
  void ShowInter(Action closeEvent = {});
  /// Shows a loaded interstitial now, due or not.
  void CheckIntertitialAdConditionAndShow(Action closeEvent);

  /// A completed advert runs `rewardedCallback` and then `closeCallback`; one that is closed early, only the latter.
  /// One that fails to play runs only the latter too, and the player hears that no advert was ready. Offline, or with
  /// none loaded, the player gets a toast and nothing runs.
  void ShowVideo(Action rewardedCallback, Action closeCallback, Action clickCallback, AdsLocation location);
  /// ShowVideo as nearly every feature uses it: runs `pay` when a completed advert has closed, and counts the
  /// completion under `location`, unless that is a placement whose adverts never count. After an advert closed early
  /// it asks the player to watch to the end, and runs `unpaid`; after one that failed to play, it runs `unpaid` with
  /// the toast that no advert was ready.
  void ShowVideoFor(AdsLocation location, Action pay, Action unpaid = {});
  /// The same, counting the completion under `completedAs`.
  void ShowVideoFor(AdsLocation location, AdsLocation completedAs, Action pay, Action unpaid = {});

  void ShowBanner(bool show);
  /// In screen pixels.
  static int GetBannerHeight();
  /// In reference pixels: how far the banner reaches down from the top edge, and 0 while it is hidden.
  static float BannerRoom();

  /// Whether enough time has passed since the last advert, or since launch.
  bool canShowInterAd() const;

  /// The remove-ads offer stands in front of an interstitial. Its card clears this when its purchase request ends.
  bool IsInRemoveAdsPurchase = false;

 private:
  bool IsInterstitialDue() const;
  void AfterLoadingOverlay(Action closeEvent);
  Task OfferToRemoveAds(Action closeEvent);
  void PlayVideo(Action rewarded, Action closed, Action failed, Action clicked, AdsLocation location);
  void Watch(AdsLocation location, std::optional<AdsLocation> completedAs, Action pay, Action unpaid);

  MaxApplovin* const max_;
  DateTime lastTimeShowAd_ = WallClock::Now();
  /// Cleared at each scene change, so that a request of the old scene never blocks one of the new.
  bool showingLoadAd_ = false;
  int requests_ = 0;
};

}  // namespace sf
