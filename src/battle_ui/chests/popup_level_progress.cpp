/*
 * Draws the campaign as a road that fills with progress, with a chest over each milestone. The
 * fill and the chests are placed on one scale of steps, so the two formulas must change together.
 * Each chest takes its look from the saved state when it is built and again through the callback
 * given to its popup. The popup also receives the action that marks the milestone as claimed.
 */
#include "battle_ui/chests/popup_level_progress.h"

#include "battle_ui/chests/chest_rules.h"
#include "battle_ui/chests/popup_open_chest_landscape.h"
#include "battle_ui/results/result_views.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/storage/keys.h"
#include "online/ads/ads_manager.h"

namespace sf {
namespace {

/// The road has a step for setting out, one for each level, and one for completing the campaign.
constexpr float kRoadSteps = kMilestoneLevels.back() + 2;

float ShareTravelled() {
  const bool isComplete = Prefs().GetInt(Const::COMPLETE_ALL_LEVEL) == 1;
  // The divisor is a float, so the share keeps its fraction. At HighestLevel 5 the bar stands at
  // 6/19, or about 0.32, which is also where the chest of level 4 stands.
  return Clamp01((PlayerData::Instance()->HighestLevel() + (isComplete ? 2 : 1)) / kRoadSteps);
}

/// A chest stands where the bar arrives as it unlocks.
ui::View ChestOnRoad(int level) {
  return ui::Make<ItemChest>(level).CenterAt({(level + 2) / kRoadSteps, 0.5f}, {0, -66});
}

struct ChestLook {
  const char* chest;
  const char* circle;
  const char* mark;
};
/// By ChestState.
constexpr std::array kLooks{ChestLook{"results/chest_locked", "ui/round_grey", "icons/lock"},
                            ChestLook{"results/chest_closed", "ui/round_green", "icons/star"},
                            ChestLook{"results/chest_empty", "ui/round_gold", "icons/check"}};

}  // namespace

ItemChest::ItemChest(int level) : levelUnlock_(level) {
  name = Format("chest_{0}", level);
  size = {200, 360};
  Append(ui::Radiance(kGoldText, 340).CenterAt(kTop, {0, 106}).Bind(glow_));
  Append(ui::Icon({}, 200).At(kTop).Bind(imgChest_));
  Append(ui::Stack(ui::Icon({}, 52).Offset(0, -5).Bind(mark_)).Size(92, 100).CenterAt(kTop, {0, 250}).Bind(imgCircle_));
  Append(ui::Text("chest_level", LevelThatUnlocks(level)).Lines(1).At(kBottom));
  onTap.Connect(this, &ItemChest::OnChestClick);
  // This writes through the handles bound above, so it must come after the children are appended.
  CheckStatus();
}

void ItemChest::CheckStatus() {
  const ChestState state = MilestoneChestState(levelUnlock_);
  // The state's number is the row, so kLooks must keep the order Locked, Claimable, Claimed, and a
  // new state needs its own row.
  const ChestLook& look = kLooks[static_cast<int>(state)];
  imgChest_->image = look.chest;
  imgCircle_->background = look.circle;
  mark_->image = look.mark;
  // Only a claimable chest reacts to taps and glows, so once claimed it cannot be opened from here
  // again.
  interactable = state == ChestState::Claimable;
  glow_->SetActive(interactable);
}

void ItemChest::OnChestClick() {
  // The level is copied, so marking the claim does not depend on this widget still existing.
  PopupOpenChestLandscape::Instance()->Open([level = levelUnlock_] { MarkMilestoneChestClaimed(level); },
                                            Guarded(this, &ItemChest::CheckStatus));
}

ui::View PopupLevelProgress::Build() {
  auto road = ui::Bar(ui::Green, ShareTravelled())
                  .Size(1380, 46)
                  .Holding(ui::Icon("icons/swords", 96).CenterAt(kLeft), ui::Each(kMilestoneLevels, ChestOnRoad));
  return ui::Dialog(
      "chest_progress_title",
      ui::Column(ui::Body("chest_progress_text").MaxSize(1400), ui::Card(std::move(road)).Padding(76, 260, 130, 116)),
      this, &PopupLevelProgress::Close);
}

void PopupLevelProgress::Hide() {
  // Asked before the base class hides the popup, so that hiding one that is not on show brings up
  // no ad.
  if (IsShowed() && AppConfig::Instance()->SPAM_ADS()) AdsManager::Instance()->ShowInter();
  BasePopup::Hide();
}

}  // namespace sf
