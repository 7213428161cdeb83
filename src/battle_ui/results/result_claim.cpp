// The ways out of the end-of-battle popup.

#include "battle/commanders/player_control.h"
#include "battle/director/battle_kind.h"
#include "battle_ui/results/popup_endgame_landscape.h"
#include "battle_ui/results/result_rules.h"
#include "battle_ui/results/result_views.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/levels/generated_levels.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/global_event_manager.h"

namespace sf {
namespace {

/// Until this many levels are won, a win that breaks new ground closes without the bonus offer.
constexpr int kBonusFromLevel = 3;
constexpr float kBonusOfferSeconds = 0.5f;
/// Long enough for the payout to land.
constexpr float kCloseSeconds = 2;
constexpr int kFinalLevelId = 17;
// Carried into the next treasure stage as spending gold. It never passes through Claim, so no rate
// is applied to it.
constexpr int kTreasureAdvertGold = 2000;

/// The gold of a replay or a defeat goes unreported.
void ReportEarning(const GameReward& reward, bool isWin, bool isNewLevel) {
  GlobalEventManager& analytics = *GlobalEventManager::Instance();
  if (reward.type == REWARD_TYPE::GOLD && isNewLevel) analytics.OnEarnCoin(SourceCoinEarn::LevelWon, reward.value);
  if (reward.type == REWARD_TYPE::GEM) {
    analytics.OnEarnGem(isWin ? SourceGemEarn::LevelWon : SourceGemEarn::LevelLose, reward.value);
  }
  // The lookup runs for every reward, but its result counts only for a POWERUP. A booster that
  // comes back null is not reported.
  const Powerup* booster = DataManager::Instance()->Powerup(reward.id);
  if (reward.type == REWARD_TYPE::POWERUP && booster) {
    analytics.OnEarnPowerUp(isWin ? SourceResourceEarn::LevelWon : SourceResourceEarn::LevelLose, reward.value,
                            booster->name);
  }
}

Vec2 GoldCounterIcon() { return EffectUIManager::Instance()->hubInPopupEndgame->Find<Picture>()->Center(); }

}  // namespace

void PopupEndgameLandscape::OnClaimRewardClick() {
  PlayClick();
  const int highest = PlayerData::Instance()->HighestLevel();
  // A recorded win has raised the highest level by now. From a highest of 1, a first clear of
  // level 2 reads 2 here and pays at once, while a first clear of level 3 from a highest of 2
  // reads 3 and goes on to the bonus offer. Endless battles are never lessons, so they go on to it
  // too.
  const bool isAhead = isNewLevel_ || level_.id > highest;
  const bool isLesson = IsStoryBattle() && isAhead && highest < kBonusFromLevel;
  Claim(1, SceneOfMode(), isLesson);
}

void PopupEndgameLandscape::OnRetryClick() {
  PlayClick();
  Claim(1, Const::SCENE_SELECTLEVEL);
}

void PopupEndgameLandscape::OnUpgradeClick() {
  PlayClick();
  Claim(1, Const::SCENE_HOME);
  Prefs().SetInt("isUpgrade", 1);
}

void PopupEndgameLandscape::OnX2Click() {
  // Offered under one placement, it counts under the result's.
  WatchAdvert(AdsLocation::LevelWon, IsWin() ? AdsLocation::LevelWon : AdsLocation::LevelLose, [this] {
    const bool isConquest = IsStatus(PLAYER_STATUS::PLAYING_CONQUER);
    // The rate is 2 for a first win, 10 for a replay and 5 for a loss. As `quit` keeps its
    // default, this claim pays at once and the bonus step is passed over.
    Claim(AdvertRate(IsWin(), isNewLevel_), isConquest ? Const::SCENE_HOME : Const::SCENE_SELECTLEVEL);
  });
}

void PopupEndgameLandscape::OnBonusAdsClick() {
  WatchAdvert(AdsLocation::AdBonus, AdsLocation::AdBonus, [this] {
    // The bonus joins the held rewards after Claim has rated and reported them, so it is paid as
    // AdvertBonus gives it and does not count as earned by the level.
    std::ranges::copy(AdvertBonus(level_), std::back_inserter(subList_));
    PayAndLeave();
  });
}

void PopupEndgameLandscape::OnButtonNoThanksClick() {
  SoundManager::Instance()->PlayUIButtonClick();
  // The same button means two things. In the bonus step it pays what was already claimed; before
  // that it claims at rate 0, which drops gold and gems but keeps boosters, since PaidAmount
  // ignores the rate for them.
  step_ == Step::Bonus ? PayAndLeave() : Claim(0, SceneOfMode());
}

void PopupEndgameLandscape::OnSkipClick() {
  WatchAdvert(AdsLocation::SkipLevel, AdsLocation::SkipLevel, [this] {
    PlayerData& profile = *PlayerData::Instance();
    // The skip buys progress in the mode being played, and the claim at rate 0 leaves only
    // boosters to pay. The claim also moves the step on, so a second finished advert is turned
    // away by WatchAdvert and cannot raise the level again.
    IsStoryBattle() ? profile.SetHighestLevel(profile.HighestLevel() + 1)
                    : profile.SetHighestEndlessLevel(profile.HighestEndlessLevel() + 1);
    Claim(0, SceneOfMode());
  });
}

void PopupEndgameLandscape::OnNextTreasureStageClick() {
  SoundManager::Instance()->PlayUIButtonClick();
  StartNextTreasureStage(0);
}

void PopupEndgameLandscape::OnMoreGoldTreasureClick() {
  SoundManager::Instance()->PlayUIButtonClick();
  // Both callbacks lead to the next stage, the first with 2000 gold on top and the second with
  // none. Whichever comes first wins, because StartNextTreasureStage runs only once.
  AdsManager::Instance()->ShowVideoFor(AdsLocation::Error,
                                       Guarded(this, [this] { StartNextTreasureStage(kTreasureAdvertGold); }),
                                       Guarded(this, [this] { StartNextTreasureStage(0); }));
}

void PopupEndgameLandscape::StartNextTreasureStage(int extraGold) {
  // Reads the old step and sets the new one together, so a second tap or a late callback returns
  // here before the stage is counted twice.
  if (std::exchange(step_, Step::Leaving) == Step::Leaving) return;
  DailyChallengesDataManager& challenge = *DailyChallengesDataManager::Instance();
  ++challenge.treasureStage;
  // The gold left from this stage is carried over, and the cast drops any fraction: 350 in hand
  // with the advert's 2000 makes 2350.
  challenge.treasureGoldRemain = static_cast<int>(PlayerControl::Instance()->Gold()) + extraGold;
  challenge.ChallengeLevel = MakeChallengeLevel(PLAYER_STATUS::PLAYING_DAILY_TREASURE);
  GlobalSetting::Instance()->SetStatus(PLAYER_STATUS::PLAYING_DAILY_TREASURE);
  GlobalSetting::Instance()->SetMode(PLAY_MODE::PVE);
  EffectUIManager::Instance()->hubInPopupEndgame->SetActive(false);
  LoadScene(Const::SCENE_GAME);
  Hide();
}

void PopupEndgameLandscape::WatchAdvert(AdsLocation location, AdsLocation completedAs, Action pay) {
  PlayClick();
  // The step is copied at the tap and compared when the advert ends. An advert started among the
  // first offers pays nothing once the popup has reached Bonus or Leaving.
  AdsManager::Instance()->ShowVideoFor(location, completedAs, Guarded(this, [this, pay, offeredAt = step_] {
                                         if (step_ == offeredAt) pay();
                                       }));
}

void PopupEndgameLandscape::Claim(int rate, std::string scene, bool quit) {
  // Only the first claim gets through, since both branches at the end move the step away from
  // Offers.
  if (step_ != Step::Offers) return;
  scene_ = std::move(scene);
  // The rate is applied before the reports, so analytics sees the amounts that will be paid and
  // not the raw ones.
  subList_ = AsPaid(rewardLst_, rate);
  for (const GameReward& reward : subList_) ReportEarning(reward, IsWin(), isNewLevel_);
  quit ? PayAndLeave() : BeginBonusStep();
}

void PopupEndgameLandscape::BeginBonusStep() {
  step_ = Step::Bonus;
  // The old buttons have to go before the new ones are offered, because WithdrawOffers would take
  // those away as well. The claimed rewards stay unpaid in subList_ until either new button calls
  // PayAndLeave.
  WithdrawOffers();
  const RewardList bonus = AdvertBonus(level_);
  ShowLines(bonus, "txt_ad_bonus");
  Offer(ui::AdvertButton(ui::Text("result_take_bonus"), bonus)
            .Name("bonus")
            .OnTap(this, &PopupEndgameLandscape::OnBonusAdsClick),
        kBonusOfferSeconds);
  ShowButtonNoThanks();
}

void PopupEndgameLandscape::PayAndLeave() {
  step_ = Step::Leaving;
  WithdrawOffers();
  sheet_->FadeTo(0, 0.25f);
  backdrop_->FadeTo(0, 0.25f);
  // With nothing to land, as after a tie, there is no payout to wait for and the popup leaves at
  // once.
  if (subList_.empty()) return Leave();
  EffectUIManager::Instance()->CollectRewards(subList_);
  if (std::ranges::count(subList_, REWARD_TYPE::GOLD, &GameReward::type) > 0) FlyCoins(*this, GoldCounterIcon());
  WaitClose();
}

Task PopupEndgameLandscape::WaitClose() {
  co_await RealSeconds(kCloseSeconds);
  Leave();
}

void PopupEndgameLandscape::Leave() {
  AdsManager::Instance()->ShowBanner(false);
  // This holds for a defeat on the last level as well. Either way ShowInter is passed over, but
  // only a win goes to showStoryEnd; a defeat loads scene_ as usual.
  const bool isFinale = IsStoryBattle() && level_.id == kFinalLevelId;
  const Action behindCurtain = Guarded(this, [this, isFinale] {
    // The counters have stayed until now, to be seen counting.
    EffectUIManager::Instance()->hUDManager->SetActive(false);
    EffectUIManager::Instance()->hubInPopupEndgame->SetActive(false);
    if (isFinale && IsWin()) return HideThen(Service<ResultHooks>().showStoryEnd);
    LoadScene(scene_);
    Hide();
  });
  const Action drawCurtain = [behindCurtain] { EffectUIManager::Instance()->AnimOut(behindCurtain); };
  isFinale ? drawCurtain() : AdsManager::Instance()->ShowInter(drawCurtain);
}

}  // namespace sf
