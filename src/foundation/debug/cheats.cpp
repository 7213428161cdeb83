/*
 * The cheats write straight into the profile, the unit levels and the stored preferences, through
 * the same setters and keys as other code can use. Level numbers come in counted from 1 and are
 * stored as the highest level won, which is one less.
 */
#include "foundation/debug/cheats.h"

#include "engine/platform/store.h"
#include "foundation/game_data.h"

namespace sf::Cheat {
namespace {

constexpr int kPlenty = 100000;
constexpr int kDifficulties = 3;
constexpr int kLowUnitLevel = 2;
constexpr int kTopUnitLevel = 59;

PlayerData& Profile() { return *PlayerData::Instance(); }

void SetUnitLevels(int level) {
  for (const UnitType type : kTrainableTypes) UnitUpgrade::Instance()->SetLevel(type, level);
}

}  // namespace

void Level(int level) {
  // Zero and negative input count as level 1, which means that nothing is won yet.
  const int won = std::max(level, 1) - 1;
  Profile().SetHighestLevel(won);
  const int levelsInTable = static_cast<int>(DataManager::Instance()->campaign_data.Levels.size());
  // The table's size caps the loop, so a huge number writes no keys past the last level. Level(3)
  // marks indexes 0 and 1, six keys from PASS_LEVEL_0_0 to PASS_LEVEL_1_2.
  for (int index = 0; index < std::min(won, levelsInTable); ++index) {
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
      const std::string key = Format("PASS_LEVEL_{0}_{1}", index, difficulty);
      // A value already stored for the level stays as it is.
      if (!Prefs().HasKey(key)) Prefs().SetInt(key, 1);
    }
  }
}

void SkipTutorials() {
  for (const char* key : {"unlockTut1", Sync::FIRSTTIMEOPPEN, "unlockTut2", "unlockTut3"}) Prefs().SetInt(key, 1);
  Profile().AddGold(kPlenty);
  Profile().AddGem(kPlenty);
}

void EndlessLevel(int level) { Profile().SetHighestEndlessLevel(std::max(level, 1) - 1); }

void Gem(int amount) {
  Profile().AddGem(amount);
  SetUnitLevels(kLowUnitLevel);
}

void Gold(int amount) {
  Profile().AddGold(amount);
  Profile().AddShard(amount);
  SetUnitLevels(kTopUnitLevel);
}

void NextDay() {
  Prefs().SetInt(Const::DAILY_GIFT, Prefs().GetInt(Const::DAILY_GIFT) + 1);
  Profile().canTakeDailyGift = true;
  Profile().SetDay7(Profile().Day7() - 1);
}

void ResetPvpPlaytime() { Prefs().SetInt("pvp_daily_time", 0); }

}  // namespace sf::Cheat
