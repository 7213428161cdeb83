/*
 * Decides when adverts may appear and what happens after them, while the MaxApplovin child does
 * the playing. An interstitial request passes a due check, a loading overlay and sometimes an
 * offer to remove adverts before it reaches max_. Rewarded requests all go through PlayVideo, and
 * Watch adds the choice between paying and not paying on top. Both kinds set lastTimeShowAd_ when
 * they close, so a rewarded advert also delays the next interstitial. The number of interstitials
 * since the last offer is kept in the stored preferences.
 */
#include "online/ads/ads_manager.h"

#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/popups/popup_notification.h"
#include "online/account/facebook_login_manager.h"
#include "online/ads/max_applovin.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

constexpr float kBannerWidth = 320;

/// Screen pixels to each of the points that banners are measured in.
int Density() { return std::max(1, RoundToInt(Service<Device>().dotsPerInch / 160)); }

bool IsOutsideBattle() { return GlobalSetting::Instance()->CheckStatus(PLAYER_STATUS::NONE); }
void Toast(std::string_view key) { EffectUIManager::Instance()->SpawnMess(GameLanguage::Get(key)); }
void ShowMask(bool shown) { EffectUIManager::Instance()->blackMask->SetActive(shown); }

void Run(const Action& callback) {
  if (callback) callback();
}

/// The PvP lobby's refresh, the treasure's extra gold and a skin bought with adverts pay for their adverts without
/// counting them as completed. No feature asks for an advert under the other two.
bool CountsCompletion(AdsLocation location) {
  using enum AdsLocation;
  return location != Error && location != AdForSkin && location != ReinforcementMessage && location != X2Speed;
}

int ShownSinceOffer() { return Prefs().GetInt(Sync::REMOVEADSHOW); }

// The preference is written first, because SaveProgress is handed only the key and not the count.
void SetShownSinceOffer(int count) {
  Prefs().SetInt(Sync::REMOVEADSHOW, count);
  FacebookLoginManager::Instance()->SaveProgress(Sync::REMOVEADSHOW);
}

}  // namespace

AdsManager::AdsManager() : RunSingleton("AdsManager"), max_(Add<MaxApplovin>()) {
  Engine::Current().sceneLoaded.Connect(this, [this] { showingLoadAd_ = false; });
}

// The flag drops a second tap during the overlay, but a scene change clears it while an old
// overlay may still be pending. The request number settles that case: if request 4 is waiting when
// the new scene makes request 5, number 4 just runs its callback and number 5 goes on to the
// advert.
void AdsManager::ShowInter(Action closeEvent) {
  if (showingLoadAd_) return;
  if (!IsInterstitialDue()) return Run(closeEvent);
  showingLoadAd_ = true;
  EffectUIManager::Instance()->ShowLoadingAd(Guarded(this, [this, closeEvent, request = ++requests_] {
    // If the next scene has asked too, one advert serves both.
    request == requests_ ? AfterLoadingOverlay(closeEvent) : Run(closeEvent);
  }));
}

bool AdsManager::IsInterstitialDue() const {
  return GlobalSetting::Instance()->canShowAds && canShowInterAd() &&
         PlayerData::Instance()->HighestLevel() >= AppConfig::Instance()->INITIAL_AD_LEVEL() &&
         GlobalSetting::NetworkConnectionRequirements();
}

bool AdsManager::canShowInterAd() const {
  const auto passed = std::chrono::floor<std::chrono::seconds>(WallClock::Now() - lastTimeShowAd_);
  // Whole seconds are compared strictly, so with an interval of 30 an advert is refused at 30.9
  // seconds and allowed from 31.
  return passed.count() > AppConfig::Instance()->INTER_FREQUENCY_TIME();
}

void AdsManager::AfterLoadingOverlay(Action closeEvent) {
  showingLoadAd_ = false;
  // With a setting of 3, three shown interstitials bring the count to 3 and the next due request
  // opens the offer.
  if (ShownSinceOffer() == AppConfig::Instance()->interAdTimeToDisplay) {
    OfferToRemoveAds(std::move(closeEvent));
  } else {
    CheckIntertitialAdConditionAndShow(std::move(closeEvent));
  }
}

Task AdsManager::OfferToRemoveAds(Action closeEvent) {
  IsInRemoveAdsPurchase = true;
  // Shared with the popup's callback, which sets it while this coroutine is suspended.
  const auto declined = std::make_shared<bool>(false);
  EffectUIManager::Instance()->ShowRemoveAd([declined] { *declined = true; });
  // Reset before the wait, so that an interstitial shown after a refusal counts as the first of
  // the next round.
  SetShownSinceOffer(0);

  // A refusal or the loss of canShowAds ends the wait. Only a refusal leads on to the
  // interstitial.
  co_await Until([&] { return *declined || !GlobalSetting::Instance()->canShowAds; });
  IsInRemoveAdsPurchase = false;
  EffectUIManager::Instance()->DisplayPopupRemoveAds(false);
  *declined ? CheckIntertitialAdConditionAndShow(closeEvent) : Run(closeEvent);
}

// The callback takes a copy of closeEvent, which leaves the original to be run here when nothing
// could be shown. Only an advert that was really started is reported and counted towards the
// offer.
void AdsManager::CheckIntertitialAdConditionAndShow(Action closeEvent) {
  const bool shown = max_->ShowInter([this, closeEvent] {
    ShowMask(false);
    Run(closeEvent);
    lastTimeShowAd_ = WallClock::Now();
  });
  if (!shown) {
    Toast("notice_ad_not_ready_yet");
    return Run(closeEvent);
  }
  if (IsOutsideBattle()) ShowMask(true);
  GlobalEventManager::Instance()->OnShowInterAds();
  SetShownSinceOffer(ShownSinceOffer() + 1);
}

void AdsManager::ShowVideo(Action rewardedCallback, Action closeCallback, Action clickCallback, AdsLocation location) {
  PlayVideo(std::move(rewardedCallback), closeCallback, closeCallback, std::move(clickCallback), location);
}

void AdsManager::PlayVideo(Action rewarded, Action closed, Action failed, Action clicked, AdsLocation location) {
  if (!GlobalSetting::NetworkConnectionRequirements()) return Toast("notice_internet_connection_required");
  const auto onClose = [this, closed] {
    ShowMask(false);
    Run(closed);
    lastTimeShowAd_ = WallClock::Now();
  };
  // Nothing was shown, so the player is told just that, and the interval goes on.
  const auto onFail = [failed] {
    ShowMask(false);
    Toast("notice_ad_not_ready_yet");
    Run(failed);
  };
  // On a false answer none of the callbacks were stored, so the toast is all that happens.
  if (!max_->ShowVideo(std::move(rewarded), onClose, std::move(clicked), onFail)) {
    return Toast("notice_ad_not_ready_yet");
  }
  ShowMask(true);
  GlobalEventManager::Instance()->OnShowVideoAds(location);
}

void AdsManager::ShowVideoFor(AdsLocation location, Action pay, Action unpaid) {
  Watch(location, CountsCompletion(location) ? std::optional(location) : std::nullopt, std::move(pay),
        std::move(unpaid));
}

void AdsManager::ShowVideoFor(AdsLocation location, AdsLocation completedAs, Action pay, Action unpaid) {
  Watch(location, completedAs, std::move(pay), std::move(unpaid));
}

// The reward and the close are reported separately, so they share a flag. The reward only sets it
// and counts the completion; payment waits for the close, which reads the flag as it then stands.
// With no completedAs the player is still paid, but nothing is counted.
void AdsManager::Watch(AdsLocation location, std::optional<AdsLocation> completedAs, Action pay, Action unpaid) {
  const auto completed = std::make_shared<bool>(false);
  const auto onReward = [completed, completedAs] {
    *completed = true;
    if (completedAs) GlobalEventManager::Instance()->OnCompleteVideoAds(*completedAs);
  };
  const auto onClose = [completed, pay, unpaid] {
    if (*completed) return Run(pay);
    ShowNotice(GameLanguage::Get("notice_watch_full_ad"));
    Run(unpaid);
  };
  PlayVideo(onReward, onClose, unpaid, {}, location);
}

void AdsManager::ShowBanner(bool show) {
  GlobalSetting& state = *GlobalSetting::Instance();
  const AppConfig& config = *AppConfig::Instance();
  // A request to show turns into one to hide when adverts are removed or the banner is switched
  // off. Being offline blocks showing but not hiding.
  show = show && state.canShowAds && config.ACTIVE_BANNER;
  if (config.isMarketing || (show && !GlobalSetting::NetworkConnectionRequirements())) return;
  state.isShownBanner = show;
  show ? max_->ShowBanner({kBannerWidth * Density(), GetBannerHeight()}) : max_->HideBanner();
}

float AdsManager::BannerRoom() {
  return GlobalSetting::Instance()->isShownBanner ? GetBannerHeight() / CanvasScale() : 0;
}

// The height follows the screen's height in points. A screen of 2400 pixels at 480 dots per inch
// has density 3 and 800 points, which gives 54 points or 162 pixels. Exactly 720 points still gets
// 46, and exactly 400 gets 36.
int AdsManager::GetBannerHeight() {
  const float points = Service<Screen>().size.y / Density();
  return Density() * (points > 720 ? 54 : points > 400 ? 46 : 36);
}

}  // namespace sf
