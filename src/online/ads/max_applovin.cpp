/*
 * Turns the advert service's signals into the callbacks that a caller handed over with its
 * request. Awake connects the signals and asks for the first advert of each format; a successful
 * Show then fills the callback slots, and the display, click, reward and hide handlers empty them.
 * Once an advert is hidden or fails to display, its handler requests the next one. The slots hold
 * one request per format, so a new advert's callbacks replace what the last one left behind.
 */
#include "online/ads/max_applovin.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "foundation/rewards/achievement.h"
#include "foundation/settings/global_setting.h"
#include "online/analytics/global_event_manager.h"
#include "services/analytics_service.h"
#include "services/service_settings.h"

namespace sf {
namespace {

/// The running sum of advert revenue in US dollars, as decimal text to a billionth.
constexpr char kRevenueKey[] = "Total_Revenue";
// The pause before a failed interstitial load is tried again.
constexpr float kRetrySeconds = 10;

const char* KindOf(AdFormat format) { return format == AdFormat::Interstitial ? "Interstitial" : "Rewarded advert"; }

/// The slot is emptied first, since its callback may ask for the next advert.
void RunOnce(Action& slot) {
  // An empty slot is passed over, so a repeated report does not run a callback twice.
  if (const Action callback = std::exchange(slot, {})) callback();
}

}  // namespace

// The handlers are connected before Initialize, so that no report from the service can come too
// early to be heard. The loads follow it because they need a started service.
void MaxApplovin::Awake() {
  AdvertService& service = Adverts();
  service.loaded.Connect(this, [](AdFormat format) { Log::Info("{} loaded", KindOf(format)); });
  service.loadFailed.Connect(this, &MaxApplovin::OnLoadFailed);
  service.displayFailed.Connect(this, &MaxApplovin::OnDisplayFailed);
  service.clicked.Connect(this, &MaxApplovin::OnClicked);
  service.rewarded.Connect(this, &MaxApplovin::OnRewarded);
  service.hidden.Connect(this, &MaxApplovin::OnHidden);
  service.revenuePaid.Connect(this, &MaxApplovin::OnRevenuePaid);
  service.Initialize(Service<ServiceSettings>().advertSdkKey, "USER_ID");
  Load(AdFormat::Interstitial);
  Load(AdFormat::Rewarded);
}

bool MaxApplovin::ShowInter(Action closeEvent) {
  if (!Show(AdFormat::Interstitial)) return false;
  // Stored only after Show has agreed, so that a refused request leaves an earlier callback in
  // place.
  interClose_ = std::move(closeEvent);
  return true;
}

bool MaxApplovin::ShowVideo(Action rewardedEvent, Action closeEvent, Action clickEvent, Action failEvent) {
  if (!Show(AdFormat::Rewarded)) return false;
  videoRewarded_ = std::move(rewardedEvent);
  videoClose_ = std::move(closeEvent);
  rewardClick_ = std::move(clickEvent);
  videoFailed_ = std::move(failEvent);
  return true;
}

void MaxApplovin::ShowBanner(Vec2 size) { Adverts().ShowBanner(Service<ServiceSettings>().bannerUnit, size); }

// Offline, no load is requested and no retry is set. The next Show that finds nothing ready comes
// back here and tries again.
void MaxApplovin::Load(AdFormat format) {
  if (!GlobalSetting::NetworkConnectionRequirements()) return;
  const ServiceSettings& settings = Service<ServiceSettings>();
  Adverts().Load(format, format == AdFormat::Interstitial ? settings.interstitialUnit : settings.rewardedUnit);
}

bool MaxApplovin::Show(AdFormat format) {
  if (!Adverts().IsReady(format)) {
    Load(format);
    return false;
  }
  Log::Info("{} showing", KindOf(format));
  Adverts().Show(format);
  return true;
}

void MaxApplovin::OnLoadFailed(AdFormat format, const std::string& error) {
  Log::Info("{} failed to load: {}", KindOf(format), error);
  // A rewarded advert is loaded again when the player next asks for one.
  if (format != AdFormat::Interstitial) return;
  // An earlier timer is dropped first, which keeps at most one retry pending.
  retry_.Kill();
  retry_ = AfterReal(kRetrySeconds, [this] { Load(AdFormat::Interstitial); });
}

void MaxApplovin::OnDisplayFailed(AdFormat format, const std::string& error) {
  Log::Info("{} failed to display: {}", KindOf(format), error);
  if (format == AdFormat::Interstitial) {
    // Whoever waits for the interstitial to close must go on even though it never appeared.
    RunCloseCallback(format);
  } else {
    // These are cleared before the failure callback runs, since that may ask for another advert
    // and fill the same slots. Clearing them afterwards would wipe the new request's callbacks.
    videoRewarded_ = videoClose_ = rewardClick_ = {};
    RunOnce(videoFailed_);
  }
  Load(format);
}

void MaxApplovin::OnClicked(AdFormat format) {
  if (format == AdFormat::Rewarded) RunOnce(rewardClick_);
}

// The close callback stays in its slot until OnHidden, so the reward can be noted while the advert
// is still on screen. The daily achievement advances whether or not a reward callback was given.
void MaxApplovin::OnRewarded() {
  RunOnce(videoRewarded_);
  Achievement::Instance()->SetAchivement(TypeMisson::DailyWatchRewardedAds);
}

void MaxApplovin::OnHidden(AdFormat format) {
  // The caller's callback runs before the replacement is requested.
  RunCloseCallback(format);
  if (format == AdFormat::Interstitial) GlobalEventManager::Instance()->Send("ads_inter_closed");
  Load(format);
}

void MaxApplovin::RunCloseCallback(AdFormat format) {
  RunOnce(format == AdFormat::Interstitial ? interClose_ : videoClose_);
}

void MaxApplovin::OnRevenuePaid(const AdImpression& impression) {
  // Older stores kept the sum as a float.
  const double sum = ParseDouble(Prefs().GetString(kRevenueKey)).value_or(Prefs().GetFloat(kRevenueKey));
  // Text keeps small amounts that a float would round away from a large sum. A stored "1.5" and an
  // impression worth 0.0025 become "1.5025".
  Prefs().SetString(kRevenueKey, Format("{0:0.#########}", sum + impression.revenue));
  // The event carries the revenue of this impression alone, not the running sum.
  Analytics().LogEvent("paid_ad_impression", {{"countryCode", Adverts().CountryCode()},
                                              {"ad_unit", impression.adUnit},
                                              {"ad_format", impression.format},
                                              {"ad_network", impression.network},
                                              {"placement", impression.placement},
                                              {"networkPlacement", impression.networkPlacement},
                                              {"currency", "usd"},
                                              {"value", impression.revenue}});
}

}  // namespace sf
