#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "foundation/types/progress_types.h"

namespace sf {

/// An amount of gold, gems, stars, cups or shards, or of one booster.
struct GameReward {
  REWARD_TYPE type = REWARD_TYPE::GOLD;
  /// The booster's id, for POWERUP.
  int id = 0;
  int value = 0;

  static constexpr GameReward Gold(int amount) { return {REWARD_TYPE::GOLD, 0, amount}; }
  static constexpr GameReward Gem(int amount) { return {REWARD_TYPE::GEM, 0, amount}; }
  static constexpr GameReward Shard(int amount) { return {REWARD_TYPE::SHARD, 0, amount}; }
  static constexpr GameReward Booster(PowerupName name, int amount = 1) {
    return {REWARD_TYPE::POWERUP, ToInt(name), amount};
  }

  /// Reads "gold_500", "gem_20" or "booster_7_2". Any other word is gold, and any other number of parts an amount of 0.
  /// Throws a ParseError where a number should be and is not.
  static GameReward FromToken(std::string_view token);

  /// The stored form, {"type", "id", "value"}. Reading throws at anything else.
  static GameReward FromJson(const Json& object);
  Json ToJson() const;

  /// The image that stands for it.
  std::string Icon() const;

  bool operator==(const GameReward&) const = default;
};

using RewardList = std::vector<GameReward>;

/// Reads tokens joined by commas. Empty text is one reward of 0 gold.
RewardList ParseRewards(std::string_view tokens);

}  // namespace sf
