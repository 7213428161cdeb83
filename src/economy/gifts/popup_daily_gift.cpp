/*
 * Runs the daily gift from the first pick to the payment. Picking a box locks them all, opens it,
 * then draws and reveals every box. The player may then claim, or watch an advert to open a second
 * box, and both ways end in HandleTakeGift. That pays each chosen box and marks the day's gift as
 * taken.
 */
#include "economy/gifts/popup_daily_gift.h"

#include "economy/gifts/box_gift.h"
#include "economy/gifts/prize_views.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/storage/keys.h"
#include "online/account/facebook_login_manager.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

constexpr int kBoxes = 4;
// Has to match the length of the animation in BoxGift::Open, or the prize would rise while the lid
// is still on.
constexpr float kOpenSeconds = 1;
constexpr float kCloseDelay = 1.25f;

void ReportEarned(const GameReward& reward) {
  GlobalEventManager& events = *GlobalEventManager::Instance();
  if (reward.type == REWARD_TYPE::GOLD) events.OnEarnCoin(SourceCoinEarn::DailyGifts, reward.value);
  if (reward.type == REWARD_TYPE::GEM) events.OnEarnGem(SourceGemEarn::DailyGifts, reward.value);
  if (reward.type == REWARD_TYPE::POWERUP) {
    events.OnEarnPowerUp(SourceResourceEarn::DailyGift, 1, DataManager::Instance()->Powerup(reward.id)->name);
  }
}

void EndTodaysGift() {
  PlayerData::Instance()->canTakeDailyGift = false;
  Prefs().SetInt(Const::TAKE_DAILY, 0);
  FacebookLoginManager::Instance()->SaveProgress(Const::TAKE_DAILY);
}

}  // namespace

ui::View PopupDailyGift::Build() {
  ui::View stage =
      ui::Row(ui::Backdrop("gifts/stage"), ui::Repeat(kBoxes, [this](int index) { return BuildBox(index); }));
  ui::View footer = ui::Row(ui::Text("popup_daily_gift_pick").TextSize(46).Bind(hint_),
                            ui::Button("btn_claim").Width(380).Hidden().Bind(btnLostIt_).OnTap(this, [this] {
                              PlayClick();
                              HandleTakeGift();
                            }));
  ui::View dialog =
      ui::Dialog("popup_daily_gift_title", ui::Column(stage.Size(1400, 640), footer.Gap(40).Size(1400, 112)).Gap(12));
  return ui::BelowCurrencies(std::move(dialog));
}

ui::View PopupDailyGift::BuildBox(int index) {
  // Each box is added to boxGifts_, the list that the later steps walk through.
  return ui::Make<BoxGift>(index).Bind(boxGifts_).With([this](BoxGift& box) {
    box.button->onTap.Connect(this, [this, &box] { HandleOnClickOpen(&box); });
    box.btnAds->onTap.Connect(this, [this, &box] { HandleWatchVideo(&box); });
  });
}

void PopupDailyGift::Show() {
  EffectUIManager::Instance()->hUDManager->SetActive(true);
  BasePopup::Show();
}

// The handle is taken by value, so the coroutine keeps its own copy across the waits.
Task PopupDailyGift::HandleOnClickOpen(Handle<BoxGift> picked) {
  // Comes before the first wait, so no second box can be picked while this one opens.
  for (BoxGift* box : boxGifts_) box->button->interactable = false;
  hint_->SetActive(false);
  PlayClick();
  picked->Open();
  co_await Seconds(kOpenSeconds);

  SoundManager::Instance()->PlaySfxOverride("rewards/item_appear");
  Tween rise;
  for (BoxGift* box : boxGifts_) {
    box->HandleRandom();
    // Only the last box's tween is kept. All of them start together and last equally long, so
    // waiting for one is enough.
    rise = box->ShowReward();
  }
  co_await rise;

  // The box already opened gets no advert button; the others do.
  for (BoxGift* box : boxGifts_) box->btnAds->SetActive(!box->IsChosen());
  hint_->SetKey("popup_daily_gift_one_more");
  hint_->SetActive(true);
  btnLostIt_->SetActive(true);
}

void PopupDailyGift::HandleWatchVideo(Handle<BoxGift> box) {
  PlayClick();
  AdsManager::Instance()->ShowVideoFor(AdsLocation::DailyGifts, Guarded(this, [this, box] { OpenSecondBox(box); }));
}

Task PopupDailyGift::OpenSecondBox(Handle<BoxGift> box) {
  // Takes away the claim button and the other adverts first, since the opening below spans several
  // waits.
  HideChoices();
  // The box is not drawn again, so the player gets the prize that was shown above it.
  box->Open();
  co_await Seconds(kOpenSeconds);
  co_await box->ShowReward();
  HandleTakeGift();
}

void PopupDailyGift::HideChoices() {
  for (BoxGift* box : boxGifts_) box->btnAds->SetActive(false);
  hint_->SetActive(false);
  btnLostIt_->SetActive(false);
}

void PopupDailyGift::HandleTakeGift() {
  // Only the first call pays; later ones return before anything is reported or collected.
  if (std::exchange(paid_, true)) return;
  HideChoices();
  RewardList rewards;
  for (const BoxGift* box : boxGifts_) {
    // One box is chosen after a plain claim, two after an advert.
    if (!box->IsChosen()) continue;
    ReportEarned(box->Reward());
    rewards.push_back(box->Reward());
  }
  EffectUIManager::Instance()->CollectRewards(std::move(rewards));
  // Now rather than on closing: a game that is quit in between pays, and must not offer the gift again.
  EndTodaysGift();
  After(kCloseDelay, [this] { Hide(); });
}

}  // namespace sf
