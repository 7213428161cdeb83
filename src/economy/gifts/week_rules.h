#pragma once

#include "economy/gifts/claim_buttons.h"

// The week of gifts. Its days count from 0.
namespace sf {

RewardList WeekRewards(int day);
bool IsWeekDayClaimed(int day);

/// What the week's gifts offer at one opening.
struct WeekOffer {
  /// The days that a claim pays.
  std::vector<int> days;
  /// False once today's gift has been taken.
  bool canClaim = false;
};

/// Moves the week on to today. A missed gift is not skipped: the week steps back to it, and so grows longer.
WeekOffer OpenWeek();
/// Stores and reports the claim of these days, and returns what it pays.
RewardList ClaimWeekDays(const std::vector<int>& days, Claim claim);

}  // namespace sf
