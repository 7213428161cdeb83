#include "playtest/bot/menu_steps.h"

#include "battle/director/game_manager.h"
#include "foundation/game_data.h"
#include "home/upgrades/upgrade_rules.h"
#include "playtest/battles.h"

// These steps go round the menus, and write to the profile what the menus would.
namespace sf::playtest {

void EnterLevel(Driver& driver, int index) { EnterBattle(driver, PLAYER_STATUS::PLAYING_STORY, index); }

void DismissMessages(Driver& driver) {
  driver.TryTap("LevelMessage/ok");
  driver.TryTap("ReinforcementMessage/ok");
  if (IsShown("SupportOffers/blindX")) driver.TryTap("offer_troops");
}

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
  std::vector<UnitType> types{UnitType::GOAL};
  std::ranges::copy_if(kTrainableTypes, std::back_inserter(types),
                       [](UnitType type) { return DataManager::Instance()->Character(type).IsUnlocked(); });
  while (BuyUpgrade(std::ranges::min(types, {}, ShownLevel))) continue;
}

}  // namespace sf::playtest
