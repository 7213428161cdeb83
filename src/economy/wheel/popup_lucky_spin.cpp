/*
 * Lets the player spin a prize wheel once and claim the result. The offer is a free spin or one
 * for a video, and both lead to Spin, which draws a slot, waits for the wheel to stop and has
 * OfferPrize swap in the prize and the claim buttons. Once `won_` is set, further spins and Hide
 * are refused, and TakeReward pays out from it.
 */
#include "economy/wheel/popup_lucky_spin.h"

#include "economy/gifts/countdown.h"
#include "economy/gifts/prize_views.h"
#include "economy/wheel/lucky_wheel.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/profile/player_data.h"
#include "foundation/util/draws.h"
#include "online/ads/ads_manager.h"

namespace sf {
namespace {

const Vec2 kCloseButtonPlace{-22, 22};
constexpr float kCloseButtonTravel = 160;
constexpr float kCloseButtonSeconds = 1;
constexpr float kPlainClaimDelay = 2;
constexpr float kPrizeSide = 240;

}  // namespace

ui::View PopupLuckySpin::Build() {
  ui::View showcase = ui::Well(
      ui::Text("popup_lucky_wheel_top_prize").Tint(kGoldText).Bind(caption_),
      ui::Stack(ui::Shine(380), ui::Stack(ui::Prize(rewardLuckySpins_[0].reward, kPrizeSide)).Bind(showcase_)).Fill());
  auto claimButtons = ui::Make<ClaimButtons>(AdsLocation::LuckyWheel, [this](Claim claim) { TakeReward(claim); });
  ui::View actions = ui::Stack(BuildOffer().Bind(offer_),
                               ui::Text("popup_lucky_wheel_good_luck").TextSize(58).Hidden().Bind(goodLuck_),
                               claimButtons.AsColumn().FillWidth().Hidden().Bind(claimButtons_));
  ui::View dialog = ui::Dialog("popup_lucky_wheel_title",
                               ui::Row(ui::Make<LuckyWheel>(rewardLuckySpins_).Bind(wheel_),
                                       ui::Column(showcase.Padding(24).Fill(), actions.Size(kFill, 250)).Size(520, 750))
                                   .Gap(44))
                        .Holding(ui::CloseButton()
                                     .CenterAt(kTopRight, kCloseButtonPlace)
                                     .Hidden()
                                     .Bind(btnX_)
                                     .OnTap(this, &BasePopup::Close));
  return ui::BelowCurrencies(std::move(dialog));
}

ui::View PopupLuckySpin::BuildOffer() {
  const DateTime freeAt = PlayerData::Instance()->TimeSpinLuckyWheel();
  // A wait of a second or less counts as over: with 0.5 seconds left, the free button appears
  // rather than a countdown about to end.
  if (freeAt - WallClock::Now() <= std::chrono::seconds(1)) {
    return ui::Button("btn_spin_free").Size(kFill, 140).OnTap(this, &PopupLuckySpin::Spin);
  }
  return ui::Column(ui::Make<Countdown>("popup_lucky_wheel_free_spin_in").With([&](Countdown& countdown) {
           countdown.CountTo(freeAt);
         }),
                    ui::Button(ui::kAdvertIcon, "btn_spin", ui::Blue).FillWidth().OnTap(this, &PopupLuckySpin::SpinAds))
      .FillWidth();
}

void PopupLuckySpin::Show() {
  BasePopup::Show([this] { SlideInCloseButton(); });
}

void PopupLuckySpin::Hide() {
  if (canClose_ && !won_) BasePopup::Hide();
}

void PopupLuckySpin::SlideInCloseButton() {
  // A spin may have begun before this callback runs, and then the button must stay hidden.
  btnX_->SetActive(!won_);
  btnX_->position.x += kCloseButtonTravel;
  btnX_->alpha = 0;
  btnX_->interactable = false;
  btnX_->FadeTo(1, kCloseButtonSeconds);
  btnX_->MoveTo(kCloseButtonPlace, kCloseButtonSeconds).OnComplete([this] { btnX_->interactable = canClose_ = true; });
}

void PopupLuckySpin::SpinAds() {
  PlayClick();
  AdsManager::Instance()->ShowVideoFor(AdsLocation::LuckyWheelSpin, Guarded(this, &PopupLuckySpin::Spin));
}

Task PopupLuckySpin::Spin() {
  // `won_` is set before the first co_await, so a second tap or a late video callback stops here
  // and cannot draw again.
  if (won_) co_return;
  // The result is drawn and booked before the wheel moves, so the turn only acts it out, and
  // leaving midway still uses up the spin.
  won_ = rewardLuckySpins_[SpendSpin()];
  offer_->SetActive(false);
  btnX_->SetActive(false);
  goodLuck_->SetActive(true);
  co_await wheel_->Turn(won_->posZ, RandomInclusive(3, 4));
  OfferPrize();
}

void PopupLuckySpin::OfferPrize() {
  SoundManager::Instance()->PlaySfxOverride("rewards/item_appear");
  caption_->SetKey("popup_lucky_wheel_you_won");
  showcase_->DestroyChildren();
  showcase_->Append(ui::Prize(won_->reward, kPrizeSide).Scale(0))->ScaleTo(1, 0.4f, Ease::OutBack);
  goodLuck_->SetActive(false);
  claimButtons_->SetActive(true);
  // The plain claim stays at scale zero for two seconds, then takes one more to grow to full size.
  claimButtons_->plain->scale = Vec2(0);
  claimButtons_->plain->ScaleTo(1, 1, Ease::OutBack).Delay(kPlainClaimDelay);
}

void PopupLuckySpin::TakeReward(Claim claim) {
  // The payout is worked out before closing and captured by value, so the callback needs nothing
  // from the popup when it runs.
  HideThen([rewards = PayoutOf(won_->reward, claim)] { EffectUIManager::Instance()->CollectRewards(rewards); });
}

}  // namespace sf
