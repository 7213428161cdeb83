/*
 * Shows the stars collected towards the next chest and lets the player open it. HandleClosePopup
 * derives the bar, text, button, glow and chest animation from the saved count, and runs at the
 * start, after a new star and as the callback given to the chest's popup. CheckCondition lets the
 * star fly in before it is counted, so the bar fills only once the star has arrived.
 */
#include "battle_ui/chests/chest_level_progress.h"

#include "battle_ui/chests/chest_rules.h"
#include "battle_ui/chests/popup_open_chest_landscape.h"
#include "battle_ui/results/result_views.h"
#include "engine/anim/animator.h"
#include "foundation/overlay/collect_reward.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/profile/player_data.h"

namespace sf {
namespace {

/// Until the star has landed on the bar.
constexpr float kStarSeconds = 2.667f;
constexpr float kFillSeconds = 0.5f;

// The cast avoids integer division: 2 stars give 0.667. More than three stars still fill the bar
// just once.
float ShareOfChest(int stars) { return Clamp01(static_cast<float>(stars) / kStarsPerChest); }

}  // namespace

ChestLevelProgress::ChestLevelProgress() {
  size = {420, 112};
  Append(ui::Stack().Background("ui/pill").Size(304, 58).Offset(-12, 0));  // keeps the map from showing through the bar
  Append(ui::Bar(ui::Gold)
             .Size(300, 54)
             .Holding(ui::Value().TextSize(38).Lines(1).Bind(tvProcess_))
             .Offset(-12, 0)
             .Bind(chestProgress_));
  Append(ui::Icon("icons/star", 84).At(kLeft, {0, -2}).Bind(star_));
  Append(ui::Radiance(kGoldText, 200).CenterAt(kRight, {-56, 0}).Bind(glow_));
  Append(ui::Tappable(ui::Icon("results/chest_closed", 112))
             .Name("star_chest")
             .At(kRight)
             .OnTap(this, &ChestLevelProgress::OnChestClick)
             .Bind(btnChest_));

  // The chest shakes for 0.75 seconds, then rests until the loop restarts at 1.5.
  const AnimatorTrack rattle{.scale = {{0, 1}, {0.15f, 1.14f}, {0.6f, 1.14f}, {0.75f, 1}, {1.5f, 1}},
                             .rotation = {{0.1f, 0}, {0.2f, 9}, {0.35f, -9}, {0.5f, 6}, {0.65f, 0}}};
  chestAnim_ = btnChest_->Add<Animator>();
  chestAnim_->AddState("Loop", {.tracks = {rattle}, .loop = true});
  // These keys put scale and rotation back to rest, so leaving the loop in mid-shake does not
  // leave the chest tilted.
  chestAnim_->AddState("Idle", {.tracks = {{.scale = {{0, 1}}, .rotation = {{0, 0}}}}});
}

Task ChestLevelProgress::CheckCondition() {
  if (!PlayerData::Instance()->isNewLevel) co_return;
  // The star's destination has to be set before CollectRewards starts the flight.
  EffectUIManager::Instance()->Find<CollectReward>()->starFxEnd = star_;
  EffectUIManager::Instance()->CollectRewards(GameReward{REWARD_TYPE::STAR, 0, 1});
  co_await Seconds(kStarSeconds);

  // Cleared right before the star is added, so a later call does not count the same victory again.
  PlayerData::Instance()->isNewLevel = false;
  AddStar();
  star_->PunchScale(0.4f, kFillSeconds);
  co_await chestProgress_->FillTo(ShareOfChest(StarCount()), kFillSeconds);
  HandleClosePopup();
}

void ChestLevelProgress::HandleClosePopup() {
  const int stars = StarCount();
  const bool canOpen = stars >= kStarsPerChest;
  chestProgress_->value = ShareOfChest(stars);
  // The count is not clamped here, so stars saved beyond the third read as 4/3.
  tvProcess_->SetText(Format("{0}/3", stars));
  btnChest_->interactable = canOpen;
  glow_->SetActive(canOpen);
  chestAnim_->Play(canOpen ? "Loop" : "Idle");
}

void ChestLevelProgress::OnChestClick() {
  chestAnim_->Play("Idle");
  PopupOpenChestLandscape::Instance()->Open(SpendStarsOnChest, Guarded(this, &ChestLevelProgress::HandleClosePopup));
}

}  // namespace sf
