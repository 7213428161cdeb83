/*
 * Decides what the wheel pays and how it moves. SpendSpin draws a slot id through WheelSlotFor and
 * books the spin. That id indexes the list from RollWheelSlots, whose order must match
 * kHighestRoll, and the chosen entry's angle is the one WheelAngleAt brakes towards.
 */
#include "economy/wheel/wheel_rules.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/store.h"
#include "foundation/profile/player_data.h"
#include "foundation/rewards/achievement.h"
#include "foundation/storage/keys.h"
#include "online/account/facebook_login_manager.h"

namespace sf {
namespace {

using enum PowerupName;

constexpr PowerupName kBoosterPool[] = {MinerGoldRush, SwordmanRage, ArcherRain, SpearmanMadness, MageOverpowered,
                                        GiantStrength, MinorHeal,    FreezeTime, LightingStorm};
/// The highest roll that wins each slot.
constexpr float kHighestRoll[] = {1, 3, 6, 11, 19, 21, 41, 100};
constexpr int kFirstSpinSlot = 2;

constexpr float kDegreesPerSecond = 10.0f * Time::kFramesPerSecond;
constexpr float kShortestBrakeSeconds = 0.8f;

}  // namespace

std::vector<RewardLuckySpin> RollWheelSlots() {
  const auto boosters = [](int amount) { return GameReward::Booster(Random::Pick(kBoosterPool), amount); };
  return {{0, {GameReward::Gem(300)}}, {180, {GameReward::Gold(10000)}}, {225, {GameReward::Gem(50)}},
          {90, {boosters(2)}},         {315, {GameReward::Gold(2000)}},  {135, {GameReward::Shard(10)}},
          {270, {boosters(1)}},        {45, {GameReward::Gold(500)}}};
}

int WheelSlotFor(float roll, bool firstSpin) {
  // Finds the first limit that is not below the roll: 3 gives slot 1, 3.5 gives slot 2 and 41.5
  // gives slot 7.
  const int slot = static_cast<int>(std::ranges::lower_bound(kHighestRoll, roll) - kHighestRoll);
  return firstSpin ? std::min(slot, kFirstSpinSlot) : slot;
}

int SpendSpin() {
  // A missing key marks the first spin, so it must be read before the next line sets it.
  const int slot = WheelSlotFor(Random::Range(0.0f, 100.0f), !Prefs().HasKey(Sync::SPIN));
  Prefs().SetInt(Sync::SPIN, 1);
  FacebookLoginManager::Instance()->SaveProgress(Sync::SPIN);
  PlayerData::Instance()->SetTimeSpinLuckyWheel(WallClock::Now() + kTimeBetweenFreeSpins);
  Achievement::Instance()->SetAchivement(TypeMisson::DailySpinLuckyWheel);
  return slot;
}

float WheelAngleAt(float elapsed, float seconds, float stopAngle) {
  // Braking evenly covers half the way of full speed, so braking longer sheds whatever would overshoot the slot.
  const float overshoot = std::fmod(kDegreesPerSecond * (seconds - kShortestBrakeSeconds / 2) - stopAngle, 360.0f);
  // At 600 degrees a second, a 3-second spin to 90 would cover 1560, which is 30 too far; braking
  // for 0.9 seconds instead of 0.8 makes it 1530, four full turns and 90.
  const float brakeSeconds = kShortestBrakeSeconds + 2 * overshoot / kDegreesPerSecond;
  const float braked = std::max(0.0f, elapsed - (seconds - brakeSeconds));
  // Past `seconds` this curve would run backwards, so `elapsed` must not exceed it.
  return kDegreesPerSecond * (elapsed - braked * braked / (2 * brakeSeconds));
}

}  // namespace sf
