#pragma once

#include "engine/core/calendar.h"
#include "foundation/rewards/game_reward.h"

namespace sf {

inline constexpr std::chrono::hours kTimeBetweenFreeSpins{8};

/// One slot of the lucky wheel.
struct RewardLuckySpin {
  /// How far the wheel is turned when this slot is under the pointer, in degrees.
  float posZ = 0;
  RewardList reward;
};

/// The eight slots by id, their boosters drawn anew.
std::vector<RewardLuckySpin> RollWheelSlots();
/// The id of the slot that a roll from 0 to 100 wins. A player's first spin wins one of the best three.
int WheelSlotFor(float roll, bool firstSpin);
/// Draws the winning slot's id and books the spin: the wait starts afresh, and the daily mission is credited.
int SpendSpin();

/// How far the wheel has turned `elapsed` seconds into a spin: at full speed, until it must brake to stand at
/// `stopAngle` after `seconds`.
float WheelAngleAt(float elapsed, float seconds, float stopAngle);

}  // namespace sf
