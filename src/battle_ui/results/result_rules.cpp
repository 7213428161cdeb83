/*
 * Works out what a finished battle pays and how the amounts are written. AsPaid turns base rewards
 * into final ones, with AdvertRate supplying the multiplier after an advert, while AdvertBonus
 * returns amounts that need no further rating. IsFirstClear judges by the stored progress, so it
 * has to be asked before a win is recorded.
 */
#include "battle_ui/results/result_rules.h"

#include "engine/core/format.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/storage/keys.h"

namespace sf {
namespace {

constexpr int kFirstWinRate = 2;
constexpr int kReplayRate = 10;
constexpr int kLossRate = 5;

constexpr int kBonusGoldRate = 2;
constexpr int kBonusGems = 10;
/// The opening levels pay so little that their bonus is a fixed sum once the player has moved on.
constexpr int kLastOpeningLevel = 2;
constexpr int kOpeningBonusGold = 2000;

constexpr int kShardSprite = 19;

int GoldEarnRate() { return Prefs().GetInt(Const::GOLD_EARN_RATE, 1); }

int PaidAmount(const GameReward& reward, int rate) {
  if (reward.type == REWARD_TYPE::POWERUP) return reward.value;
  // Gold at rate 0 must stop here, or the technology bonus below would still be paid.
  if (reward.type != REWARD_TYPE::GOLD || rate == 0) return reward.value * rate;
  // The bonus is taken from the base amount and is not multiplied: 100 gold at rate 2 and earn
  // rate 3 gives 600 plus PLayingGold(100).
  return reward.value * rate * GoldEarnRate() + static_cast<int>(CharacterData::Instance()->PLayingGold(reward.value));
}

std::string InlineIcon(const GameReward& reward) {
  if (reward.type == REWARD_TYPE::POWERUP) {
    const Powerup* booster = DataManager::Instance()->Powerup(reward.id);
    return booster ? booster->stringSprite : "";
  }
  // Apart from SHARD, the enum's number is the sprite index, so reordering REWARD_TYPE would
  // change the icons.
  return Format("<sprite index={0}>", reward.type == REWARD_TYPE::SHARD ? kShardSprite : ToInt(reward.type));
}

}  // namespace

std::string PassKey(int levelIndex, int difficulty) { return Format("PASS_LEVEL_{0}_{1}", levelIndex, difficulty); }

bool IsFirstClear(const Level& level) {
  const PlayerData& profile = *PlayerData::Instance();
  const bool isPassed = Prefs().HasKey(PassKey(level.id - 1, profile.Level_Difficult));
  // Beyond the highest level, even a level with a pass key counts as new until the whole campaign
  // is marked complete.
  if (level.id > profile.HighestLevel()) return !isPassed || Prefs().GetInt(Const::COMPLETE_ALL_LEVEL) != 1;
  // At difficulty 0 a level already reached is a replay, key or not. Higher difficulties go by
  // their own key.
  return !isPassed && profile.Level_Difficult > 0;
}

RewardList AsPaid(const RewardList& rewards, int rate) {
  RewardList paid;
  for (GameReward reward : rewards) {
    reward.value = PaidAmount(reward, rate);
    if (reward.value > 0) paid.push_back(reward);
  }
  return paid;
}

int AdvertRate(bool isWin, bool isNewLevel) {
  if (!isWin) return kLossRate;
  return isNewLevel ? kFirstWinRate : kReplayRate;
}

RewardList AdvertBonus(const Level& level) {
  const GameReward gems = GameReward::Gem(kBonusGems);
  // Level 2 gets the fixed sum only once the highest level is 3 or more; before that it falls
  // through to the usual bonus.
  if (level.id >= 1 && level.id <= kLastOpeningLevel && level.id < PlayerData::Instance()->HighestLevel()) {
    return {GameReward::Gold(kOpeningBonusGold), gems};
  }
  const auto gold = std::ranges::find(level.WinRewards(), REWARD_TYPE::GOLD, &GameReward::type);
  if (gold == level.WinRewards().end()) return {gems};
  // Doubles the base win gold without the technology bonus: 500 at earn rate 1 gives 1000.
  return {GameReward::Gold(gold->value * GoldEarnRate() * kBonusGoldRate), gems};
}

std::string RewardText(const GameReward& reward) { return Format("{0} X{1}", InlineIcon(reward), reward.value); }

}  // namespace sf
