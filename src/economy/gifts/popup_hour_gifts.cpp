/*
 * Shows the hour gifts as a row of tiles, each of which can be claimed for an advert once its turn
 * and its time have come. A tile keeps no state of its own beyond its id and rewards: InitUI reads
 * the rules again at every tick and after a claim. The popup fetches the day's gifts before it
 * makes the tiles, because that call may start a new day.
 */
#include "economy/gifts/popup_hour_gifts.h"

#include "economy/gifts/countdown.h"
#include "economy/gifts/hour_gift_rules.h"
#include "economy/gifts/prize_views.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/settings/global_setting.h"
#include "online/ads/ads_manager.h"

namespace sf {

HourGiftItem::HourGiftItem(int id, RewardList rewards) : id_(id), rewards_(std::move(rewards)) {
  name = Format("hour_gift_{0}", id);
  flow = Flow::Column;
  gap = 16;
  size.x = 290;
  card_ = Append(ui::Card(ui::Shine(280).Bind(shine_), ui::Prize(rewards_, 190).Bind(prize_),
                          ui::Icon("icons/check", 150).Bind(tick_),
                          ui::Value(std::to_string(id + 1)).At(kTopLeft, {24, 18}))
                     .Size(kFill, 380));
  btnVideo_ = Append(ui::Make<ChunkyButton>(ui::Green)
                         .Holding(ui::Icon({}, 52).Bind(buttonIcon_), ui::Value().Lines(1).Bind(buttonText_))
                         .Name("watch")
                         .Padding(20, 8, 20, 16)
                         .FillWidth()
                         .OnTap(this, &HourGiftItem::OnWatchClick));
  // Sets the tile up at once, so it does not stand unfinished until the first tick.
  InitUI();
  GlobalSetting::Instance()->EvtCounttime.Connect(this, &HourGiftItem::InitUI);
}

void HourGiftItem::InitUI() {
  const TimeSpan wait = TimeUntilHourGift(id_);
  const bool claimed = id_ < NextHourGift();
  // Both the order and the clock must agree: if gift 2's delay is over but gift 1 is unclaimed,
  // gift 2 stays locked.
  const bool unlocked = id_ == NextHourGift() && wait == TimeSpan::zero();

  card_->background = claimed ? "ui/well" : unlocked ? "ui/card_gold" : "ui/card_blue";
  shine_->SetActive(unlocked);
  prize_->SetActive(!claimed);
  tick_->SetActive(claimed);
  btnVideo_->interactable = unlocked;
  buttonIcon_->SetActive(!claimed);
  buttonIcon_->image = unlocked ? ui::kAdvertIcon : "icons/lock";
  // Only an unclaimed gift with time left shows a clock. One that merely waits for its turn shows
  // the claim text beside a lock.
  if (!claimed && wait > TimeSpan::zero()) return buttonText_->SetText(ClockText(wait));
  buttonText_->SetKey(claimed ? "popup_hour_gifts_claimed" : "btn_claim");
}

void HourGiftItem::OnWatchClick() {
  SoundManager::Instance()->PlayUIButtonClick();
  // Captures copies and a handle to the row instead of this tile, so the reward is paid and marked
  // even if the popup is gone when the advert ends.
  AdsManager::Instance()->ShowVideoFor(AdsLocation::HourGifts, [id = id_, rewards = rewards_, row = Handle(Parent())] {
    EffectUIManager::Instance()->CollectRewards(rewards);
    MarkHourGiftClaimed(id);
    if (!row) return;
    // The whole row is refreshed, since this claim may unlock the next gift.
    for (HourGiftItem* gift : row->FindAll<HourGiftItem>()) gift->InitUI();
  });
}

ui::View PopupHourGifts::Build() {
  canCloseWithOverlay = true;
  // Must precede the tiles: a draw resets the claims and the start of the delays, which each tile
  // reads as it is built.
  const std::vector<RewardList> gifts = TodaysHourGifts();
  return ui::Dialog(
      "popup_hour_gifts_title",
      ui::Column(ui::Body("popup_hour_gifts_hint"),
                 ui::Row(ui::Repeat(kHourGifts, [&](int id) { return ui::Make<HourGiftItem>(id, gifts[id]); })),
                 ui::Make<Countdown>("popup_hour_gifts_reset_in").With(std::mem_fn(&Countdown::CountToMidnight)))
          .Gap(28),
      this, &BasePopup::Close);
}

void PopupHourGifts::Show() {
  BasePopup::Show();
  EffectUIManager::Instance()->hUDManager->SetActive(true);
}

}  // namespace sf
