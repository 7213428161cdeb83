/*
 * Holds the table of the week's gifts and decides which of its days can be claimed. OpenWeek
 * brings the profile's day up to date, compares it with the claim flags in the preferences and
 * lists the days that wait. ClaimWeekDays sets those flags and returns the payout, which is left
 * to the caller to hand out. The flags link the two, so the next opening sees what was claimed.
 */
#include "economy/gifts/week_rules.h"

#include "engine/core/format.h"
#include "engine/platform/store.h"
#include "foundation/profile/player_data.h"
#include "online/account/facebook_login_manager.h"
#include "online/analytics/global_event_manager.h"

namespace sf {

RewardList WeekRewards(int day) {
  using enum PowerupName;
  const auto booster = [](PowerupName name) { return GameReward::Booster(name); };
  const std::array<RewardList, PlayerData::kDaysPerWeek> week = {{
      {GameReward::Gold(1000)},
      {GameReward::Gem(20)},
      {booster(ArcherRain), booster(MinorHeal)},
      {GameReward::Gold(4000)},
      {GameReward::Gem(60)},
      {booster(FreezeTime), booster(GoldenGiant), booster(LightingStorm)},
      {GameReward::Gold(8000), GameReward::Gem(150), GameReward::Shard(10), booster(DivinePunishment)},
  }};
  // The index is checked: a day outside the table throws instead of reading past its end.
  return week.at(day);
}

bool IsWeekDayClaimed(int day) { return Prefs().GetInt(PlayerData::WeekClaimKey(day)) != 0; }

WeekOffer OpenWeek() {
  PlayerData& profile = *PlayerData::Instance();
  profile.Check7day();
  // Once the profile's day has run past the week, the last day stands for today, which keeps the
  // index valid for WeekRewards.
  const int today = std::min(profile.Day(), PlayerData::kDaysPerWeek - 1);
  Prefs().SetInt("SetUpDay0", today == 0);

  WeekOffer offer{.days = {}, .canClaim = !IsWeekDayClaimed(today)};
  int withdrawn = 0;
  // With day 0 claimed, days 1 to 3 unclaimed and today being 3, day 1 is offered, days 2 and 3
  // are held back, and the profile's day becomes 3 - 2 = 1. Day 0 never looks up day -1: once it
  // is claimed, waits is false and the test stops there.
  for (int day = 0; day <= today; ++day) {
    const bool waits = !IsWeekDayClaimed(day);
    // A gift that follows a missed one is held back. A week that was never begun steps back by one day an opening.
    const bool heldBack = IsWeekDayClaimed(0) ? waits && !IsWeekDayClaimed(day - 1) : day == 1;
    if (heldBack) ++withdrawn;
    if (waits && !heldBack) offer.days.push_back(day);
  }
  if (withdrawn > 0) profile.SetDay(today - withdrawn);
  return offer;
}

RewardList ClaimWeekDays(const std::vector<int>& days, Claim claim) {
  GlobalEventManager& events = *GlobalEventManager::Instance();
  RewardList gathered;
  for (const int day : days) {
    Prefs().SetInt(PlayerData::WeekClaimKey(day), 1);
    FacebookLoginManager::Instance()->SaveProgress(PlayerData::WeekClaimKey(day));
    // Reports count the days from 1, so a plain claim of day 0 is sent as weekly_day_1_claim.
    events.Send(Format(claim == Claim::Plain ? "weekly_day_{0}_claim" : "weekly_day_{0}_watch_video", day + 1));
    if (claim == Claim::Plain) events.OnWeeklyGiftClaim(day);
    std::ranges::copy(WeekRewards(day), std::back_inserter(gathered));
  }
  return PayoutOf(std::move(gathered), claim);
}

}  // namespace sf
