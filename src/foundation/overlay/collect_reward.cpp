/*
 * Shows reward lists over a dimmed screen and credits them to the profile. The show and the
 * payment run side by side: Present is a task that a newer list stops and replaces, while payments
 * wait in unpaid_, with one delayed call for each list. KeepOwed copies the queue to the
 * preferences when it changes, so the stored list matches what is still to be paid. Pause, quit
 * and the load of a profile empty the queue at once through PayAll.
 */
#include "foundation/overlay/collect_reward.h"

#include "engine/platform/store.h"
#include "engine/render/particles.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/data_manager.h"
#include "foundation/hooks.h"
#include "foundation/hud/reward_slot.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/replay_tween.h"
#include "foundation/profile/player_data.h"
#include "foundation/storage/keys.h"
#include "foundation/storage/stored_json.h"

namespace sf {
namespace {

// Both the delay before a list is paid and the time before its slots shrink, so the payment falls
// as the show starts to leave.
constexpr float kShowSeconds = 1.75f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kLeaveSeconds = 0.467f;
constexpr float kDimAlpha = 200 / 255.0f;
constexpr float kDimSeconds = 0.5f;

// The star leaves at 1.6 s and lands at 2.1 s. That is before Present clears the stage at 1.75 +
// 0.467 = 2.217 s; a longer flight would be cut off.
constexpr float kStarWaitSeconds = 1.6f;
constexpr float kStarFlightSeconds = 0.5f;
const Vec2 kStarLanding{120, 70};

/// The lists that are showing and not yet paid. They are stored with whatever was given for them, so that a game
/// killed while they show pays them at its next launch.
constexpr char kOwedKey[] = "rewards_owed";

constexpr int kSlotsInRow = 6;
constexpr float kSlotSide = 220;

/// Remote news and old saves may name boosters, or kinds, that this game does not have.
bool IsUnknown(const GameReward& reward) {
  if (reward.type == REWARD_TYPE::POWERUP) return !DataManager::Instance()->Powerup(reward.id);
  // Relies on the order of the enum: a kind declared before GOLD or after SHARD counts as unknown.
  return reward.type < REWARD_TYPE::GOLD || reward.type > REWARD_TYPE::SHARD;
}

// Looks the booster up without a null check, so rewards must pass IsUnknown first. A kind without
// a branch here, such as STAR, changes nothing.
void Grant(const GameReward& reward) {
  PlayerData& profile = *PlayerData::Instance();
  if (reward.type == REWARD_TYPE::GOLD) profile.AddGold(reward.value);
  if (reward.type == REWARD_TYPE::GEM) profile.AddGem(reward.value);
  if (reward.type == REWARD_TYPE::SHARD) profile.AddShard(reward.value);
  if (reward.type == REWARD_TYPE::POWERUP) {
    Powerup& booster = *DataManager::Instance()->Powerup(reward.id);
    // The sum is taken in 64 bits and then clamped: INT_MAX boosters plus 10 stay at INT_MAX
    // instead of wrapping to a negative amount.
    booster.SetAmount(static_cast<int>(std::clamp<int64_t>(int64_t{booster.Amount()} + reward.value, 0, INT_MAX)));
  }
}

ui::View Burst() {
  auto sparks = ui::Make<Figure>(100.0f, kCenter).Cover();
  sparks->Stage().Add<Particles>("fx/reward_burst");
  return ui::Stack(ui::Icon("ui/glow", 1000).Tint(Color::Hex(0xffb02e, 0.75f)),
                   ui::Spinning(ui::Icon("ui/rays", 1040).Tint(kGoldText), 12), std::move(sparks))
      .Size(1040)
      .CenterAt(kCenter);
}

}  // namespace

CollectReward::CollectReward() {
  Append(ui::Solid(kNight).Cover().BlockTouches().Bind(dim_));
  Append(ui::Stack().Cover().Bind(stage_));
  SetActive(false);
}

// The delayed call names no list and simply pays the front of the queue. That works because each
// call adds one list and one timer of equal length: lists shown at 0 s and 1 s are paid at 1.75 s
// and 2.75 s.
void CollectReward::ShowCollect(RewardList rewards) {
  std::erase_if(rewards, IsUnknown);
  unpaid_.push_back(rewards);
  KeepOwed();
  After(kShowSeconds, [this] { PayOldest(); });

  // Only a show that starts from nothing resets the dim. A list that replaces another keeps the
  // present darkness, so the screen does not flash.
  if (!IsActive()) dim_->alpha = 0;
  SetActive(true);
  // Ends the earlier Present and FlyStar, which would otherwise clear the stage and deactivate the
  // widget in the middle of the new show.
  StopTasks();
  Present(std::move(rewards));
}

Task CollectReward::Present(RewardList rewards) {
  stage_->DestroyChildren();
  dim_->KillTweens();
  dim_->FadeTo(kDimAlpha, kDimSeconds);

  const int count = static_cast<int>(rewards.size());
  Widget* burst = stage_->Append(Burst().Scale(0));
  Widget* sheet = stage_->Append(ui::Column().Gap(60).Padding(0, 0, 0, 182));
  Widget* ribbon = sheet->Append(ui::Ribbon("reward_title").Scale(0));
  // 4 rewards give 4 columns, and 9 give 6, in rows of 6 and 3. An empty list still gets one
  // column.
  Widget* slots = sheet->Append(ui::Grid(std::clamp(count, 1, kSlotsInRow)).Gap(36));
  for (Widget* part : {burst, ribbon}) part->ScaleTo(1, 0.35f, Ease::OutBack);
  for (const GameReward& reward : rewards) {
    PopIn(*slots->Append(ui::RewardSlot(reward, kSlotSide)), reward.type == REWARD_TYPE::STAR);
  }
  SoundManager::Instance()->PlaySfxOverride("rewards/item_appear");
  co_await Seconds(kShowSeconds);

  for (Node* slot : slots->Children()) slot->ScaleTo(0, kShrinkSeconds);
  for (Widget* part : {burst, ribbon, dim_.Get()}) part->FadeTo(0, kLeaveSeconds);
  co_await Seconds(kLeaveSeconds);

  stage_->DestroyChildren();
  SetActive(false);
}

void CollectReward::PopIn(Widget& slot, bool collectStar) {
  slot.scale = Vec2(0.35f);
  slot.Sequence().Append(slot.ScaleTo(1.5f, 0.22f)).Append(slot.ScaleTo(1, 0.08f));
  if (collectStar) FlyStar(&slot);
}

Task CollectReward::FlyStar(Handle<Widget> from) {
  co_await Seconds(kStarWaitSeconds);
  Widget* star = stage_->Append(ui::Icon("icons/star", 140).CenterAt(kCenter));
  star->SetWorldPosition(from->Center());
  // Read when the star sets off, so starFxEnd may be set or go away while the show is running.
  const Vec2 landing = starFxEnd ? starFxEnd->Center() : kStarLanding;
  star->ScaleTo(0.5f, kStarFlightSeconds);
  co_await star->MoveTo(star->PositionFor(landing), kStarFlightSeconds, Ease::OutQuart);
  SoundManager::Instance()->PlaySfxOverride("rewards/star_land");
  star->Destroy();
}

// Filters again, because lists read back from storage or passed in directly have not been through
// ShowCollect. The cloud gets totals read after all grants, not the differences.
void CollectReward::Claim(const RewardList& rewards) {
  for (const GameReward& reward : rewards) {
    if (!IsUnknown(reward)) Grant(reward);
  }
  const PlayerData& profile = *PlayerData::Instance();
  Hooks().UpdateUserData({{Const::GOLD, std::to_string(profile.Gold())},
                          {Const::GEM, std::to_string(profile.Gem())},
                          {Const::SHARD, std::to_string(profile.Shard())},
                          {Const::BOOSTER_JSON, Const::ValidStringDataType(Prefs().GetString(Const::POWER_UP))}});
}

// Needs a queue that is not empty. The list leaves the queue before it is paid, and KeepOwed then
// takes it out of storage as well.
void CollectReward::PayOldest() {
  const RewardList rewards = std::move(unpaid_.front());
  unpaid_.pop_front();
  Claim(rewards);
  KeepOwed();
}

void CollectReward::KeepOwed() const {
  if (unpaid_.empty()) return Prefs().DeleteKey(kOwedKey);
  StoreList(kOwedKey, unpaid_, [](const RewardList& rewards) {
    Json list = Json::array();
    for (const GameReward& reward : rewards) list.push_back(reward.ToJson());
    return list;
  });
}

void CollectReward::PayOwed() {
  const auto owed = ReadStoredList(kOwedKey, [](const Json& list) { return JsonList(list, GameReward::FromJson); });
  // Replaces the queue instead of adding to it, since a list held both in memory and in storage
  // would be paid twice.
  unpaid_.assign(owed.begin(), owed.end());
  PayAll();
  // PayAll does not store anything when no list was read; this call then deletes the key.
  KeepOwed();
}

void CollectReward::PayAll() {
  // Each timer expects a list of its own. One left running would call PayOldest on an empty queue.
  CancelDelayedCalls();
  while (!unpaid_.empty()) PayOldest();
}

void CollectReward::OnApplicationPause(bool paused) {
  if (paused) PayAll();
}

}  // namespace sf
