/*
 * Lays out one card per listed mode and closes when the player leaves. A card's onLeave hides the
 * popup on the way to a battle or online screen, while the dialog's own button clears the status
 * and may show an advert first.
 */
#include "economy/challenges/popup_daily_challenges.h"

#include "economy/challenges/item_daily_challenge.h"
#include "engine/core/random.h"
#include "foundation/settings/app_config.h"
#include "foundation/settings/global_setting.h"
#include "online/ads/ads_manager.h"

namespace sf {
namespace {

using enum PLAYER_STATUS;

constexpr PLAYER_STATUS kCards[] = {PLAYING_DAILY_COMBAT, PLAYING_DAILY_SURVIVAL, PLAYING_CONQUER, PLAYING_TOURNAMENT};
constexpr float kAdvertChanceOnLeaving = 0.49f;

}  // namespace

ui::View PopupDailyChallenges::Build() {
  const auto card = [this](PLAYER_STATUS status) {
    return ui::Make<ItemDailyChallenge>(status).With(
        [this](ItemDailyChallenge& item) { item.onLeave.Connect(this, &BasePopup::Hide); });
  };
  return ui::Dialog("popup_challenges_title", ui::Row(ui::Each(kCards, card)), this,
                    &PopupDailyChallenges::OnHomeClick);
}

void PopupDailyChallenges::OnHomeClick() {
  GlobalSetting& state = *GlobalSetting::Instance();
  state.SetStatus(NONE);
  // The chance is drawn last, so the 49% applies only once a level is completed and the setting
  // allows adverts.
  if (state.completedLevel && AppConfig::Instance()->SPAM_ADS() && Random::Chance(kAdvertChanceOnLeaving)) {
    AdsManager::Instance()->ShowInter();
  }
  Close();
}

}  // namespace sf
