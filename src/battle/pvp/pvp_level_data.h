#pragma once

#include "engine/core/node.h"
#include "foundation/army/player.h"
#include "foundation/levels/level.h"

namespace sf {

class SkinStatueBase;

/// Makes opponents that match the player's progress, and carries the coming match and the state of a tournament from
/// scene to scene.
class PvpLevelData : public Singleton<PvpLevelData> {
 public:
  /// The stored key of the time at which the lobby last drew its opponents.
  static constexpr char KEY_LAST_RESET[] = "KEY_LAST_RESET";
  static constexpr int kAvatarCount = 12;

  PvpLevelData();
  /// Made on first use; it ends with the rest of the game's data.
  static PvpLevelData* Instance();

  // --- Opponents

  Player CreateAnOpponent() const;
  /// Up to three talents for each kind that is listed, out of those that its level has unlocked.
  static std::map<UnitType, std::vector<TalentData>> GetRandomTalentForOpponentUnit(
      const std::map<UnitType, int>& levels);
  static int GetPowerScore(const Player& opponent);
  /// The image of a Player's `avatar`, which may be any number.
  static std::string AvatarImage(int avatar);
  /// The stored key of a lobby card's opponent.
  static std::string CardKey(int cardId);

  // --- The coming match

  /// Null while there is none.
  const Player* Opponent() const;
  void SetPvpPlayer(Player opponent);
  /// Makes this the opponent, and prepares the level against it.
  void CreatePvpLevel(const Player& opponent);
  /// The level that a match against this opponent would be.
  Level LevelAgainst(const Player& opponent) const;
  SkinStatueBase* GetOpponentSkinStatueBase() const;
  /// What a win pays, also in a level that is prepared already.
  void SetRewards(RewardList rewards) { *pvpGameRewardsList_ = std::move(rewards); }
  void SetConquerRewards() { SetRewards(conquerWinRewardsList); }
  /// Stores the opponent on its lobby card as beaten.
  void SetDefeatedCurrentOpponent();
  void ClearConquerTracking();

  std::optional<Level> pvpLevelData;
  /// The lobby card whose opponent is being fought; 0 for none.
  int opponentId = 0;

  const RewardList conquerWinRewardsList;
  /// For a loss in any kind of match.
  const RewardList conquerLoseRewardsList;
  /// For the final.
  const RewardList tournamentWinRewardsList;

  // --- The tournament

  /// Begins one, with seven new opponents.
  void CreateTournamentPlayer();
  void ClearTournamentTracking();

  std::vector<Player> tournamentOpponentList;
  std::vector<int> playerWinIn1stRound;
  int currentRound = 0;
  bool isInTournament = false;
  bool isWinning = false;
  bool isLosing = false;

 private:
  std::vector<std::string> nameData_;
  std::shared_ptr<RewardList> pvpGameRewardsList_ = std::make_shared<RewardList>();
};

}  // namespace sf
