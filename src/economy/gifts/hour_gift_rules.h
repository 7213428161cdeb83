#pragma once

#include "engine/core/calendar.h"
#include "foundation/rewards/game_reward.h"

// The gifts that unlock one after another through the day. Their ids count from 0, and the last holds boosters.
namespace sf {

inline constexpr int kHourGifts = 5;

/// The gift that is claimed next; kHourGifts once all are.
int NextHourGift();
void MarkHourGiftClaimed(int id);
/// What is left of a gift's delay, which runs from the moment the day's gifts were drawn.
TimeSpan TimeUntilHourGift(int id);

/// Forgets the claims of an earlier day, without drawing today's gifts.
void ResetHourGiftsOnNewDay();
/// Today's rewards by id. The first call of a day draws and stores them.
std::vector<RewardList> TodaysHourGifts();
/// What the last gift holds for a roll from 0 to 99. Which boosters they are, is drawn here.
RewardList HourBoostersFor(int roll);

}  // namespace sf
