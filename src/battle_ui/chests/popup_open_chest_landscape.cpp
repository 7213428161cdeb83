/*
 * Runs a chest from the draw to the payout. Open draws the rewards, keeps the two callbacks and
 * shows the popup, after which Unveil plays a timed scene and brings in the buttons. A finished
 * advert leads through OnWatchClick to Claim, which calls `spend_` and pays out the drawn list;
 * closing leaves `spend_` uncalled. Hide runs `closed_`. A reward list that is not empty also
 * marks this copy as used.
 */
#include "battle_ui/chests/popup_open_chest_landscape.h"

#include "battle_ui/chests/chest_rules.h"
#include "battle_ui/results/result_rules.h"
#include "battle_ui/results/result_views.h"
#include "engine/anim/skeleton.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "online/ads/ads_manager.h"

namespace sf {
namespace {

constexpr float kRattleSeconds = 2;
constexpr float kOpenSeconds = 0.7f;
constexpr float kRiseSeconds = 1.5f;
// Counted, like kRiseSeconds, from the moment the cards fly out, so this button comes half a
// second after the advert button.
constexpr float kLoseButtonSeconds = 2;
constexpr float kPayoutSeconds = 2.67f;

// From the middle of the screen.
const Vec2 kChest{0, 70};
// LetOut indexes this by slot, so a draw may hold three rewards at most. Y grows downwards, which
// puts the middle card highest.
const std::array kRestingPlaces{Vec2{-470, -90}, Vec2{0, -230}, Vec2{470, -90}};

/// Swells past its size, shrinks below it, and settles.
void Wobble(Node& node, float overshoot, float undershoot, std::array<float, 3> seconds) {
  // The steps run one after another. The chest goes from 0 to 1.2 in 0.4 s, to 0.9 in 0.15 s and
  // to 1 in 0.1 s, which fits well inside the rattle.
  node.Sequence()
      .Append(node.ScaleTo(overshoot, seconds[0]))
      .Append(node.ScaleTo(undershoot, seconds[1]))
      .Append(node.ScaleTo(1, seconds[2]));
}

}  // namespace

ui::View PopupOpenChestLandscape::Build() {
  auto watch = ui::AdvertButton(ui::Text("result_claim")).Name("watch").Size(440, 132);
  auto lose = ui::Button("chest_keep", ui::Blue).OnTap(this, &PopupOpenChestLandscape::Close);
  auto chest = ui::Make<Figure>(100.0f, kCenter).Size(460, 380).Bind(chest_);
  chestAnim_ = chest->Stage().Add<Skeleton>("results/chest");
  transition = Transition::Fade;
  // The chest and rays start at scale 0 and the buttons hidden, so Unveil has to bring each of
  // them in.
  return ui::Stack(ui::Solid(kDim).Cover(),
                   ui::Radiance(kGoldText, 1200).CenterAt(kCenter, kChest).Scale(0).Bind(rays_),
                   ui::Ribbon("chest_title").CenterAt(kCenter, {0, -385}), chest.CenterAt(kCenter, kChest).Scale(0),
                   watch.CenterAt(kCenter, {0, 326})
                       .Hidden()
                       .OnTap(this, &PopupOpenChestLandscape::OnWatchClick)
                       .Bind(buttonWatch_),
                   lose.CenterAt(kCenter, {0, 466}).Scale(0.1f).Hidden().Bind(buttonLose_))
      .Fill()
      .Bind(stage_);
}

void PopupOpenChestLandscape::Open(Action spend, Action closed) {
  // A copy that has been opened before is on its way out.
  if (!rewardLst_.empty()) return;
  // Drawn once, before anything is shown: LetOut displays this list and Claim pays out the same
  // one.
  rewardLst_ = DrawChestRewards();
  spend_ = std::move(spend);
  closed_ = std::move(closed);
  EffectUIManager::Instance()->hUDManager->SetActive(true);
  Show([this] { Unveil(); });
}

Task PopupOpenChestLandscape::Unveil() {
  chestAnim_->Play("idle");
  Wobble(*chest_, 1.2f, 0.9f, {0.4f, 0.15f, 0.1f});
  co_await Seconds(kRattleSeconds);

  chestAnim_->Play("open");
  SoundManager::Instance()->PlaySfxOverride("rewards/upgrade");
  rays_->ScaleTo(1, kOpenSeconds).Delay(0.25f);
  co_await Seconds(kOpenSeconds);

  SoundManager::Instance()->PlaySfxOverride("rewards/item_appear");
  stage_->Append(ui::Effect("fx/reward_burst").Offset(kChest.x, kChest.y));
  for (int slot = 0; slot < std::ssize(rewardLst_); ++slot) LetOut(slot);
  After(kRiseSeconds, [this] { buttonWatch_->SetActive(true); });
  co_await Seconds(kLoseButtonSeconds);

  buttonLose_->SetActive(true);
  Wobble(*buttonLose_, 1.3f, 0.8f, {0.5f, 0.35f, 0.2f});
}

void PopupOpenChestLandscape::LetOut(int slot) {
  Widget* card = stage_->Append(ui::Card(ui::Value(RewardText(rewardLst_[slot])).TextSize(76).Lines(1))
                                    .Size(390, 150)
                                    .CenterAt(kCenter, kChest)
                                    .Scale(0.1f));
  // Move and growth share their length and easing, so a card reaches full size just as it reaches
  // its place.
  card->MoveTo(kRestingPlaces[slot], kRiseSeconds, Ease::OutQuart);
  card->ScaleTo(1, kRiseSeconds, Ease::OutQuart);
}

void PopupOpenChestLandscape::OnWatchClick() {
  PlayClick();
  SoundManager::Instance()->PlayUIButtonClick();
  AdsManager::Instance()->ShowVideoFor(AdsLocation::OpenChest, Guarded(this, [this] {
                                         // An empty `spend_` means the chest is claimed already,
                                         // so a second finished advert pays nothing.
                                         if (!spend_) return;
                                         // The advert button appears while Unveil still waits to
                                         // show the other one. Stopping it keeps that button from
                                         // turning up during the payout. This must precede Claim,
                                         // which is a task itself.
                                         StopTasks();
                                         Claim();
                                       }));
}

Task PopupOpenChestLandscape::Claim() {
  // Spent at once, since leaving the game during a payout completes it.
  std::exchange(spend_, {})();
  buttonWatch_->SetActive(false);
  buttonLose_->SetActive(false);
  stage_->FadeTo(0, 0.25f);
  EffectUIManager::Instance()->CollectRewards(rewardLst_);
  // The stage has faded after 0.25 s, but the popup stays for the whole payout, which holds
  // `closed_` back until then.
  co_await Seconds(kPayoutSeconds);
  Hide();
}

void PopupOpenChestLandscape::Hide() {
  EffectUIManager::Instance()->hUDManager->SetActive(true);
  BasePopup::Hide();
  // Taken out of the member first, so a second Hide does not run it again.
  if (const Action closed = std::exchange(closed_, {})) closed();
}

}  // namespace sf
