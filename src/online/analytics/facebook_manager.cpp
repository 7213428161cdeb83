/*
 * Builds app events for purchases, progress and adverts and passes them through Report, which
 * sends them once the social service has been activated. Activation is attempted when the node
 * awakes and again at each return from the background.
 */
#include "online/analytics/facebook_manager.h"

#include "engine/core/format.h"
#include "foundation/profile/player_data.h"
#include "services/social_service.h"

namespace sf {
namespace {

// Each event is logged with this same value.
constexpr double kValueToSum = 1;

EventParameters PackParameters(IAPPackName pack, IAPLocation location, int count) {
  return {{"pack", EventWord(pack)}, {"location", EventWord(location)}, {"amount", int64_t{count}}};
}

}  // namespace

void FacebookManager::IAPView(IAPPackName pack, IAPLocation location, int count) {
  Report("iap_view", PackParameters(pack, location, count));
}

void FacebookManager::IAPClick(IAPPackName pack, IAPLocation location, int count) {
  // The platform's standard checkout event goes out without parameters; the game's own event
  // beside it carries the details.
  Report("fb_mobile_initiated_checkout");
  Report("iap_click", PackParameters(pack, location, count));
}

void FacebookManager::IAPComplete(IAPPackName pack, IAPLocation location, int count) {
  Report("fb_mobile_purchase");
  Report("iap_complete", PackParameters(pack, location, count));
}

void FacebookManager::IAPFirstComplete() {
  // A stored level of 0 is reported as 1.
  Report("iap_first_complete", {{"level", int64_t{PlayerData::Instance()->Level() + 1}}});
}

void FacebookManager::PassLevel(int level) { Report(Format("PassLevel_{0}", level)); }
void FacebookManager::TimePlayGame(int minute) { Report(Format("Play_{0}_Min", minute)); }
void FacebookManager::WatchAds(int number) { Report(Format("Watch_{0}_Video", number)); }
void FacebookManager::DailyGift(int day) { Report(Format("Day_{0}_Gift", day)); }

void FacebookManager::OnApplicationPause(bool paused) {
  if (!paused) Init();
}

void FacebookManager::Init() {
  // A service that is already initialized is only activated again, so resuming the game does not
  // initialize it twice.
  Social().IsInitialized() ? Activate() : Social().Initialize(Guarded(this, &FacebookManager::Activate));
}

void FacebookManager::Activate() {
  Social().ActivateApp();
  isOk_ = true;
}

void FacebookManager::Report(const std::string& event, const EventParameters& parameters) const {
  if (isOk_) Social().LogAppEvent(event, kValueToSum, parameters);
}

}  // namespace sf
