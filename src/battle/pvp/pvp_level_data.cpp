/*
 * Holds the match to come, its rewards and the state of a tournament. The opponent itself lives in
 * DataManager and is reached through CurrentOpponent. CreatePvpLevel prepares a level that shares
 * the list of win rewards. SetDefeatedCurrentOpponent and ClearConquerTracking wind the match up;
 * the former must run first, while there is still an opponent to store.
 */
#include "battle/pvp/pvp_level_data.h"

#include "foundation/game_data.h"
#include "foundation/levels/generated_levels.h"
#include "foundation/tables/table.h"
#include "units/statues/skin_statue_manager.h"

namespace sf {
namespace {

constexpr int kTournamentOpponents = 7;

/// It is kept with the tables, since the enemy's stats are read from it.
std::optional<Player>& CurrentOpponent() { return DataManager::Instance()->pvpOpponentData; }

}  // namespace

PvpLevelData::PvpLevelData()
    : conquerWinRewardsList{GameReward::Gold(900), GameReward::Gem(5)},
      conquerLoseRewardsList{GameReward::Gold(150)},
      tournamentWinRewardsList{GameReward::Gold(4000), GameReward::Gem(40),
                               GameReward::Booster(PowerupName::SummonTheElite)},
      nameData_(LoadTable("NameData.txt", [](const Row& row) { return row.Text("NAME"); })) {}

PvpLevelData* PvpLevelData::Instance() {
  return Singleton::Instance() ? Singleton::Instance() : DataManager::Instance()->Add<PvpLevelData>();
}

std::string PvpLevelData::CardKey(int cardId) { return Format("conquer_player_{0}", cardId); }

const Player* PvpLevelData::Opponent() const { return CurrentOpponent() ? &*CurrentOpponent() : nullptr; }

void PvpLevelData::SetPvpPlayer(Player opponent) { CurrentOpponent() = std::move(opponent); }

void PvpLevelData::CreatePvpLevel(const Player& opponent) {
  pvpLevelData = LevelAgainst(opponent);
  SetPvpPlayer(opponent);
}

Level PvpLevelData::LevelAgainst(const Player& opponent) const {
  // The level gets the win list itself, so a later SetRewards reaches it too, but a fresh copy of
  // the loss list.
  return MakePvpLevel(opponent, pvpGameRewardsList_, std::make_shared<RewardList>(conquerLoseRewardsList));
}

SkinStatueBase* PvpLevelData::GetOpponentSkinStatueBase() const {
  return SkinStatueManager::Instance()->GetSkinStatueByID(Opponent() ? Opponent()->skinStatue : 0);
}

void PvpLevelData::SetDefeatedCurrentOpponent() {
  if (std::optional<Player>& opponent = CurrentOpponent()) {
    opponent->isDefeated = true;
    opponent->Save(CardKey(opponentId));
  }
  // Reset last, because CardKey needs the id for saving.
  opponentId = 0;
}

void PvpLevelData::ClearConquerTracking() {
  pvpLevelData.reset();
  CurrentOpponent().reset();
}

void PvpLevelData::CreateTournamentPlayer() {
  tournamentOpponentList.clear();
  for (int i = 0; i < kTournamentOpponents; ++i) tournamentOpponentList.push_back(CreateAnOpponent());
  isInTournament = true;
}

void PvpLevelData::ClearTournamentTracking() {
  ClearConquerTracking();
  // This empties the shared list in place, so a Level copied earlier and still held loses its win
  // rewards too.
  SetRewards({});
  tournamentOpponentList.clear();
  playerWinIn1stRound.clear();
  currentRound = 0;
  isInTournament = isWinning = isLosing = false;
}

}  // namespace sf
