#include "playtest/bot/menu_steps.h"

#include "battle/director/game_manager.h"
#include "foundation/game_data.h"
#include "playtest/battles.h"

// These steps go round the menus, and write to the profile what the menus would.
namespace sf::playtest {
namespace {

int UpgradePrice(int level) { return 100 * (2 * level + 1); }

}  // namespace

void EnterLevel(Driver& driver, int index) { EnterBattle(driver, PLAYER_STATUS::PLAYING_STORY, index); }

void DismissMessages(Driver& driver) { driver.TryTap("LevelMessage/ok"); }

void CollectResult(Driver&) {
  PlayerData& profile = *PlayerData::Instance();
  const Level& level = Battle().level;
  const bool isWon = Battle().gameResult == GameResult::WIN;
  for (const GameReward& reward : isWon ? level.WinRewards() : level.LoseRewards()) {
    if (reward.type == REWARD_TYPE::GOLD) profile.AddGold(reward.value);
  }
  if (isWon) profile.SetHighestLevel(level.id);
}

void BuyUpgrades(Driver&) {
  PlayerData& profile = *PlayerData::Instance();
  UnitUpgrade& army = *UnitUpgrade::Instance();
  std::vector<UnitType> types{UnitType::GOAL};
  std::ranges::copy_if(kTrainableTypes, std::back_inserter(types),
                       [](UnitType type) { return DataManager::Instance()->Character(type).IsUnlocked(); });
  while (true) {
    const UnitType type = std::ranges::min(types, {}, [&](UnitType each) { return army.GetLevel(each); });
    const int level = army.GetLevel(type);
    if (profile.Gold() < UpgradePrice(level)) return;
    profile.AddGold(-UpgradePrice(level));
    type == UnitType::GOAL ? army.SetStatueLevels(level + 1) : army.SetLevel(type, level + 1);
  }
}

}  // namespace sf::playtest
