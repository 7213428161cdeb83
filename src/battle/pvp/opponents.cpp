/*
 * Draws a random opponent of about the player's own strength. CreateAnOpponent starts from the
 * player's unit levels, shifts those of the trainable kinds and the statue by up to two, and draws
 * skins, talents, a name and an avatar. Skins come from weighted pools, and talents are drawn
 * after the levels because the levels decide which are open.
 */
#include <numeric>

#include "battle/pvp/player_skin.h"
#include "battle/pvp/pvp_level_data.h"
#include "foundation/army/power_score.h"
#include "foundation/game_data.h"
#include "foundation/util/lists.h"
#include "units/statues/skin_statue_manager.h"

namespace sf {
namespace {

using enum UnitSkin;

/// By how many levels, at most, an opponent is above or below the player.
constexpr int kUnitLevelSpread = 2;
constexpr int kStatueLevelSpread = 2;

// The weights of each pool add up to 100, so each reads as a percentage: 40 in 100 miners draw
// NONE.
const PlayerSkin kMinerSkins{{NONE, 40}, {BRONZE, 20}, {SILVER, 14}, {GOLD, 10},    {STONE, 6},
                             {BONE, 4},  {DIAMOND, 2}, {LEAF, 2},    {LOSTTRIBE, 2}};
const PlayerSkin kFighterSkins{{NONE, 22},      {BRONZE, 18},   {SILVER, 14},      {GOLD, 10},      {STONE, 8},
                               {BONE, 7},       {DIAMOND, 3},   {LEAF, 3},         {ICE, 3},        {FIRE, 3},
                               {DRAGON, 2},     {LOSTTRIBE, 1}, {CHAOSLEGION, 1},  {RISINGTOMB, 1}, {JADEKINGDOM, 1},
                               {GOLDENARMY, 1}, {BLOODMOON, 1}, {CURSEDPIRATES, 1}};
/// In the order of the statue skins' table.
constexpr std::array<float, 6> kStatueSkinWeights{50, 16, 14, 7, 7, 6};

constexpr int kLevelsPerTalent = 5;
constexpr int kTalentsPerType = 10;
constexpr size_t kTalentsEquipped = 3;

// The floor matters near the start: level 1 draws from -1 to 3, and -1 becomes 0.
int LevelNear(int level, int spread) { return std::max(0, level + RandomInclusive(-spread, spread)); }

/// `shownLevel` counts from 1.
std::vector<TalentData> GetRandomTalentData(UnitType type, int shownLevel) {
  // One talent is open at first and another with every five levels, up to ten: a shown level of 12
  // gives 12 / 5 + 1 = 3, so indexes 0 to 2.
  std::vector<int> indexes(std::clamp(shownLevel / kLevelsPerTalent + 1, 0, kTalentsPerType));
  std::iota(indexes.begin(), indexes.end(), 0);
  Random::Shuffle(indexes);
  // Cutting after the shuffle leaves up to three different talents, picked at random.
  indexes.resize(std::min(indexes.size(), kTalentsEquipped));

  std::vector<TalentData> talents;
  for (const int index : indexes) {
    if (const TalentData* talent = DataManager::Instance()->talentDatabyIndexType(type, index))
      talents.push_back(*talent);
  }
  return talents;
}

int RandomStatueSkin() {
  const auto* skin =
      ElementAt(SkinStatueManager::Instance()->GetAllSkinStatue(), LoadRandomByWeight(kStatueSkinWeights));
  // ID 0 stands in when the statue table has no entry at the drawn index.
  return skin ? (*skin)->ID : 0;
}

}  // namespace

Player PvpLevelData::CreateAnOpponent() const {
  const UnitUpgrade& army = *UnitUpgrade::Instance();
  Player opponent;
  // The copy keeps the player's own level for listed kinds that the loop does not touch.
  opponent.unitConquerLevelDictionary = army.GetPlayerUnitLevel();
  for (const UnitType type : kTrainableTypes) {
    opponent.unitConquerLevelDictionary[type] = LevelNear(army.GetLevel(type), kUnitLevelSpread);
    opponent.unitConquerSkinDictionary[type] = (type == UnitType::MINER ? kMinerSkins : kFighterSkins).RandomSkin();
  }
  opponent.stastueConquerLevel = LevelNear(army.StatueLevels(), kStatueLevelSpread);
  opponent.unitConquerTalentDictionary = GetRandomTalentForOpponentUnit(opponent.unitConquerLevelDictionary);
  if (!nameData_.empty()) opponent.Name = Random::Pick(nameData_);
  opponent.avatar = Random::Range(0, kAvatarCount);
  opponent.skinStatue = RandomStatueSkin();
  return opponent;
}

std::map<UnitType, std::vector<TalentData>> PvpLevelData::GetRandomTalentForOpponentUnit(
    const std::map<UnitType, int>& levels) {
  std::map<UnitType, std::vector<TalentData>> talents;
  for (const auto& [type, level] : levels) {
    // Stored levels count from 0, hence the + 1.
    if (type == UnitType::GOAL || IsTrainable(type)) talents[type] = GetRandomTalentData(type, level + 1);
  }
  return talents;
}

int PvpLevelData::GetPowerScore(const Player& opponent) { return RoundToInt(OpponentPowerScore(opponent)); }

std::string PvpLevelData::AvatarImage(int avatar) {
  return Format("avatars/{0}", std::clamp(avatar, 0, kAvatarCount - 1));
}

}  // namespace sf
