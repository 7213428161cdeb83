/*
 * Lays out the landscape result screen and supplies the pieces from which its buttons are put
 * together. Open stores the result, restores normal time and shows the banner with its remark; a
 * win or a tie then gets Celebrate. OfferClaim, OfferReturn and ShowSkip fill the offers row
 * through Offer, and each adds the multiplying advert where it pays. WithdrawOffers clears all
 * this again, including a button that is still to come.
 */
#include "battle_ui/results/popup_endgame_landscape.h"

#include "battle/director/battle_kind.h"
#include "battle_ui/results/result_banner.h"
#include "battle_ui/results/result_rules.h"
#include "battle_ui/results/result_views.h"
#include "foundation/game_data.h"
#include "foundation/overlay/effect_ui_manager.h"

namespace sf {
namespace {

constexpr float kOfferHeight = 144;
constexpr float kSkipSeconds = 0.5f;
constexpr float kNoThanksSeconds = 1.5f;
constexpr float kNoThanksSlideSeconds = 0.8f;
/// The middle of the coat of arms, from the middle of the screen.
const Vec2 kEmblem{0, -290};

// Power-ups are not multiplied, so they alone give no reason for a multiplying advert.
bool Multiplies(const GameReward& reward) { return reward.type != REWARD_TYPE::POWERUP; }

}  // namespace

ui::View PopupEndgameLandscape::Build() {
  transition = Transition::Fade;
  auto report = ui::Column(ui::Value().Tint(kGoldText).Lines(1).Hidden().Bind(tvLabelReward_),
                           ui::Make<RewardLines>().Hidden().Bind(tvGold_),
                           ui::Body().TextSize(42).MaxSize(900).Lines(3).Bind(remark_));
  auto panel = ui::Panel(report.Gap(10).Size(kFill, 184), ui::Row().Gap(28).Height(kOfferHeight).Bind(offers_));
  auto noThanks = ui::Button("btn_no_thanks", ui::Blue).OnTap(this, &PopupEndgameLandscape::OnButtonNoThanksClick);
  // The backdrop is a layer of its own beneath the sheet and ignores touches, so effects added to
  // it later stay behind the panel and do not take taps from the buttons.
  return ui::Stack(ui::Stack(ui::Solid(kNight).Alpha(0.4f).Cover()).Cover().IgnoreTouches().Bind(backdrop_),
                   ui::Stack(noThanks.At(kBottom, {0, -90}).Alpha(0).Hidden().Bind(buttonNoThanks_),
                             panel.Padding(56, 74, 56, 42).Width(1240).At(kTop, {0, 456}))
                       .Size(1240, 1080)
                       .Bind(sheet_))
      .Fill();
}

void PopupEndgameLandscape::Open(GameResult result, const Level& level, RewardList rewards) {
  result_ = result;
  level_ = level;
  rewardLst_ = std::move(rewards);
  // A tie counts here as well as a win. OfferDoubling passes this on to AdvertRate.
  isNewLevel_ = result != GameResult::LOSE;

  GlobalSetting::Instance()->completedLevel = true;
  PlayerData::Instance()->x2Speed = false;
  // The rays and buttons below move in game time, so time must run at its normal rate before they
  // start.
  Time::SetScale(1);
  EffectUIManager::Instance()->hubInPopupEndgame->SetActive(true);

  sheet_->Append(ui::Make<ResultBanner>(result).At(kTop, {0, 26}).IgnoreTouches())->Show();
  if (result == GameResult::LOSE) {
    remark_->SetKey("result_defeat_remark");
    backdrop_->Append(ui::Effect("results/ashes"));
    // A defeat ends here, with ashes and without Celebrate.
    return Show();
  }
  remark_->SetKey(IsWin() ? "result_victory_remark" : "result_tie_remark");
  Show(Guarded(this, &PopupEndgameLandscape::Celebrate));
}

void PopupEndgameLandscape::Celebrate() {
  Widget* rays = backdrop_->Append(ui::Radiance(IsWin() ? kGoldText : kBlueText, 1300).CenterAt(kCenter, kEmblem));
  // Starts from nothing and grows to full size in 0.6 seconds, behind the coat of arms.
  rays->scale = Vec2(0);
  rays->ScaleTo(1, 0.6f);
  backdrop_->Append(ui::Effect("results/fire1").Offset(-680, -220));
  backdrop_->Append(ui::Effect("results/fire2").Offset(680, -180));
  // The coins are for a win only; a tie gets blue rays and the fires.
  if (IsWin()) backdrop_->Append(ui::Effect("results/coins").Offset(kEmblem.x, kEmblem.y));
}

void PopupEndgameLandscape::ShowLines(const RewardList& rewards, std::string captionKey) {
  tvGold_->List(rewards);
  // The remark and the reward lines take turns: an empty list brings the remark back. The caption
  // needs both rewards and a key, so OfferReturn can pass "" to leave it out.
  remark_->SetActive(rewards.empty());
  tvLabelReward_->SetActive(!rewards.empty() && !captionKey.empty());
  if (tvLabelReward_->IsActive()) tvLabelReward_->SetKey(std::move(captionKey));
}

void PopupEndgameLandscape::Offer(ui::View button, float delay) {
  // A button that brings a width of its own keeps its size. One that fits its content is made as
  // high as the row and at least 340 wide.
  const bool isRound = button->size.x != kFit;
  if (!isRound) button = button.Height(kOfferHeight).MinSize(340);
  Widget* offer = offers_->Append(std::move(button));
  if (delay == 0) return;
  // Its place is kept free meanwhile, so that no other button moves under a finger.
  offer->scale = Vec2(0);
  // With the delay of 0.5 that ShowSkip gives, the button is at full size after 0.75 seconds.
  offer->ScaleTo(1, 0.25f, Ease::OutBack).Delay(delay);
}

void PopupEndgameLandscape::OfferClaim() {
  ShowLines(AsPaid(rewardLst_), IsStoryBattle() ? "level_confirm_rewards" : "txt_your_rewards");
  Offer(ui::Button("result_claim").Name("claim").OnTap(this, &PopupEndgameLandscape::OnClaimRewardClick));
  OfferDoubling();
}

void PopupEndgameLandscape::OfferReturn(std::string textKey) {
  // Clears the flag kept with the player's data. The popup's own isNewLevel_ is untouched and
  // still decides the rate in OfferDoubling.
  PlayerData::Instance()->isNewLevel = false;
  ShowLines(AsPaid(rewardLst_), IsWin() ? "txt_your_rewards" : "");
  Offer(ui::Button(std::move(textKey)).Name("back").OnTap(this, [this] {
    PlayClick();
    Claim(1, Const::SCENE_HOME);
  }));
  OfferDoubling();
}

void PopupEndgameLandscape::OfferDoubling() {
  const int rate = AdvertRate(IsWin(), isNewLevel_);
  const RewardList pays = AsPaid(rewardLst_, rate);
  // Holds for an empty list too, so without rewards there is no advert button.
  if (std::ranges::none_of(pays, Multiplies)) return;
  Offer(ui::AdvertButton(ui::Text("result_multiply", rate), pays)
            .Name("multiply")
            .OnTap(this, &PopupEndgameLandscape::OnX2Click));
}

void PopupEndgameLandscape::ShowSkip(bool canSkip) {
  if (canSkip) {
    Offer(ui::AdvertButton(ui::Text("result_skip")).Name("skip").OnTap(this, &PopupEndgameLandscape::OnSkipClick),
          kSkipSeconds);
    // The free way on comes later than the advert. Without a skip, the continue button below has
    // the same handler and is there at once.
    ShowButtonNoThanks();
  } else {
    Offer(ui::Button("result_continue").Name("continue").OnTap(this, &PopupEndgameLandscape::OnButtonNoThanksClick));
  }
  OfferDoubling();
}

void PopupEndgameLandscape::ShowButtonNoThanks() {
  // It cannot be tapped for the first 1.5 seconds. Then it rises from -90 to -30 and is fully
  // visible after 0.4 seconds, halfway through its slide.
  After(kNoThanksSeconds, [this] {
    buttonNoThanks_->SetActive(true);
    buttonNoThanks_->MoveYTo(-30, kNoThanksSlideSeconds);
    buttonNoThanks_->FadeTo(1, kNoThanksSlideSeconds / 2);
  });
}

void PopupEndgameLandscape::WithdrawOffers() {
  // Comes first, because a pending call from ShowButtonNoThanks would otherwise bring the button
  // back after it was hidden.
  CancelDelayedCalls();
  offers_->DestroyChildren();
  buttonNoThanks_->SetActive(false);
}

std::string PopupEndgameLandscape::SceneOfMode() {
  return IsStoryBattle() ? Const::SCENE_SELECTLEVEL : Const::SCENE_HOME;
}

}  // namespace sf
