/*
 * Builds the layers above the screens once, out of sight, and then switches or fades them on
 * request. Rewards and toasts are passed on to their own widgets, while the curtain and the covers
 * around adverts are driven here. Callbacks run after the cover in question has reached its final
 * state, so they may start the next step themselves. The remove-adverts offer keeps its callback
 * in cancelCallback_ until the player declines.
 */
#include "foundation/overlay/effect_ui_manager.h"

#include "foundation/audio/sound_manager.h"
#include "foundation/hooks.h"
#include "foundation/kit/replay_tween.h"
#include "foundation/overlay/collect_reward.h"
#include "foundation/overlay/toast.h"
#include "foundation/popups/message_view.h"
#include "foundation/screen_hooks.h"
#include "foundation/settings/global_setting.h"

namespace sf {
namespace {

constexpr float kCurtainSeconds = 0.5f;
constexpr float kQuickCurtainSeconds = 0.1f;
constexpr float kLoadingAdSeconds = 2;

/// Hides what is under it, and keeps it from touches.
ui::View Veil(Color color) { return ui::Solid(color).Cover().BlockTouches(); }

// Unlike a Veil it does not block touches by itself: FadeCurtain turns that on and off around each
// move.
ui::View Curtain() { return ui::Solid(kNight).Name("curtain").Cover().Holding(ui::Icon("shell/crest")); }

ui::View LoadingAd() {
  auto emblem = ui::Stack(ui::Spinning(ui::Icon("shell/spinner", 280), 1.6f), ui::Icon(ui::kAdvertIcon, 116));
  return Veil(kNight)
      .Name("loading_ad")
      .Holding(ui::Column(std::move(emblem), ui::Title("ad_loading_title"), ui::Body("ad_loading_text")));
}

}  // namespace

EffectUIManager::EffectUIManager() : Singleton(Layer::kOverlay) {
  name = "EffectUIManager";
  Append(ui::Make<CollectReward>().Cover().Bind(collectReward_));
  Append(ui::Make<HUDManager>().At(kTopRight, {-20, 0}).Hidden().Bind(hUDManager));
  Append(ui::Row(ui::Make<TextCurrency>(REWARD_TYPE::GOLD), ui::Make<TextCurrency>(REWARD_TYPE::GEM))
             .Gap(32)
             .At(kTopRight, {-28, 20})
             .Hidden()
             .Bind(hubInPopupEndgame));
  // Starts clear as well as hidden, so the first AnimOut fades in from nothing.
  Append(Curtain().Alpha(0).Hidden().Bind(curtain_));
  Append(LoadingAd().Hidden().Bind(loadingAd_));
  Append(Veil(kDim).Name("remove_ads_offer").Holding(BuildRemoveAdsOffer()).Hidden().Bind(removeAd_));
  Append(Veil(Color::Hex(0x000000)).Name("black_mask").Hidden().Bind(blackMask));
  Append(ui::Make<MyToast>().CenterAt({0.5f, 0.3f}).Bind(toast_));

  // The counters stay bright above a payout, and both lie under a tutorial.
  collectReward_->SetSortingOrder(Layer::kCurrency - 1);
  hUDManager->SetSortingOrder(Layer::kCurrency);
  hubInPopupEndgame->SetSortingOrder(Layer::kCurrency);
  Hooks().UpdateShardDisplay.Connect(hUDManager.Get(), &HUDManager::UpdateShardDisplay);
}

EffectUIManager* EffectUIManager::Instance() {
  // The base's Instance is null until the manager exists. It is added to the persistent root,
  // which a scene change leaves alone.
  return Singleton::Instance() ? Singleton::Instance() : Persistent().Add<EffectUIManager>();
}

ui::View EffectUIManager::BuildRemoveAdsOffer() {
  auto offer = ui::Column(ui::Message(ui::Icon("shell/no_adverts", 150), ui::InkBody("remove_ads_offer_text")),
                          ui::Button("btn_no_thanks", ui::Blue).OnTap(this, &EffectUIManager::OnCancelBoughtRemoveAd));
  // The left side is an empty holder, which DisplayPopupRemoveAds fills each time the offer opens.
  return ui::Dialog("remove_ads_offer_title", ui::Row(ui::Stack().Bind(removeAdsPack_), offer.Gap(32)));
}

void EffectUIManager::AnimIn(Action callback, bool isAnim) {
  FadeCurtain(0, isAnim ? kQuickCurtainSeconds : kCurtainSeconds, std::move(callback));
}

void EffectUIManager::AnimOut(Action callback) { FadeCurtain(1, kCurtainSeconds, std::move(callback)); }

// Works from the curtain's present alpha, so a fade that interrupts another carries on from where
// that one stood. The curtain is activated first because an earlier AnimIn has left it inactive.
void EffectUIManager::FadeCurtain(float target, float seconds, Action callback) {
  curtain_->SetActive(true);
  curtain_->blocksTouches = true;
  curtain_->KillTweens();
  // With target 1 the curtain stays active but stops blocking touches; with target 0 it is
  // switched off. The callback comes last: if it starts the opposite fade, the two lines before it
  // can no longer undo that fade's settings.
  curtain_->FadeTo(target, seconds).RealTime().OnComplete([this, target, callback = std::move(callback)] {
    curtain_->blocksTouches = false;
    curtain_->SetActive(target > 0);
    if (callback) callback();
  });
}

void EffectUIManager::CollectRewards(RewardList rewards) { collectReward_->ShowCollect(std::move(rewards)); }

void EffectUIManager::PayOwedRewards() { collectReward_->PayOwed(); }

void EffectUIManager::SpawnMess(std::string message) { toast_->ShowMess(std::move(message)); }

void EffectUIManager::OnShopClick(float scrollValue) {
  PlayClick();
  // Only reads isOpenShop, which the shop has to keep up to date. The click sounds even when the
  // shop stays shut.
  if (!isOpenShop && !GlobalSetting::Instance()->isShowTutorial) UiHooks().OpenShop(scrollValue);
}

void EffectUIManager::ShowLoadingAd(Action callback) { AnnounceAdvert(std::move(callback)); }

// A coroutine that goes on after ShowLoadingAd has returned, so it takes the callback by value and
// owns it across the waits.
Task EffectUIManager::AnnounceAdvert(Action callback) {
  loadingAd_->SetActive(true);
  // The screen that asked for the advert may still show the HUD in this frame.
  co_await NextFrame();
  hUDManager->SetActive(false);
  co_await RealSeconds(kLoadingAdSeconds);
  // Goes by the status after the wait, not by whether the HUD was visible before. Under another
  // status the HUD stays hidden.
  if (GlobalSetting::Instance()->CheckStatus(PLAYER_STATUS::NONE)) hUDManager->SetActive(true);
  loadingAd_->SetActive(false);
  if (callback) callback();
}

// Replaces a callback that has not run yet, so only the latest caller hears of a refusal.
void EffectUIManager::ShowRemoveAd(Action onCancel) {
  cancelCallback_ = std::move(onCancel);
  loadingAd_->SetActive(false);
  DisplayPopupRemoveAds(true);
}

// Hiding the offer through this method alone does not run the cancel callback; that is left to
// OnCancelBoughtRemoveAd.
void EffectUIManager::DisplayPopupRemoveAds(bool isShowing) {
  removeAd_->SetActive(isShowing);
  if (!isShowing) return;
  // Without this, each opening would add another pack beside the earlier ones.
  removeAdsPack_->DestroyChildren();
  UiHooks().FillRemoveAdsOffer(removeAdsPack_);
}

void EffectUIManager::OnCancelBoughtRemoveAd() {
  PlayClick();
  DisplayPopupRemoveAds(false);
  // The member is emptied before the call, so the callback runs once, and may call ShowRemoveAd
  // with a new one that is not wiped afterwards.
  if (const Action onCancel = std::exchange(cancelCallback_, {})) onCancel();
}

}  // namespace sf
