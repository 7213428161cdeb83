/*
 * Turns rewards from table tokens or stored JSON into records and back into JSON, and names their
 * icons.
 */
#include "foundation/rewards/game_reward.h"

#include "foundation/storage/stored_json.h"
#include "foundation/tables/row.h"

namespace sf {

// "gem_50" is 50 gems, and "booster_3_2" is two of booster 3. Another first word leaves the
// default type, and a token of any other length leaves id and value at their defaults.
GameReward GameReward::FromToken(std::string_view token) {
  const std::vector<std::string> parts = Split(token, '_');
  GameReward reward;
  if (parts[0] == "gem") reward.type = REWARD_TYPE::GEM;
  if (parts[0] == "booster") reward.type = REWARD_TYPE::POWERUP;
  if (parts.size() == 3) reward.id = RequireInt(parts[1]);
  if (parts.size() == 2 || parts.size() == 3) reward.value = RequireInt(parts.back());
  return reward;
}

GameReward GameReward::FromJson(const Json& object) {
  return {JsonEnum<REWARD_TYPE>(object.at("type")), JsonInt(object.at("id")), JsonInt(object.at("value"))};
}

Json GameReward::ToJson() const { return {{"type", ToInt(type)}, {"id", id}, {"value", value}}; }

// Boosters have an icon per id; other types share one by lower-case name, such as "icons/gem".
std::string GameReward::Icon() const {
  return type == REWARD_TYPE::POWERUP ? Format("boosters/{0}", id) : "icons/" + ToLower(NameOf(type));
}

RewardList ParseRewards(std::string_view tokens) { return ParseList(tokens, GameReward::FromToken); }

}  // namespace sf
