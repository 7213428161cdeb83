/*
 * Checks how opponents are drawn around the player's own levels and how a duel's outcome and
 * rewards are kept. The tests share one PvpLevelData instance, whose current opponent, card number
 * and rewards carry over from call to call.
 */
#include "battle/pvp/pvp_level_data.h"
#include "support/data_test.h"

namespace sf {
namespace {

class PvpOpponentTest : public DataTest {
 protected:
  PvpLevelData& pvp = *PvpLevelData::Instance();
};

TEST_F(PvpOpponentTest, OpponentsStayNearThePlayerAndHaveTheTalentsOfTheirLevel) {
  Army().SetLevel(UnitType::SWORD, 30);
  // Opponents are random, so many are drawn to catch a rare one out of bounds.
  for (int i = 0; i < 50; ++i) {
    const Player opponent = pvp.CreateAnOpponent();
    EXPECT_FALSE(opponent.Name.empty());
    EXPECT_NE(opponent.skinStatue, 0);
    EXPECT_NEAR(opponent.GetUnitLevel(UnitType::SWORD), 30, 2);
    // The archers' level was not raised, so a downward spread could push it below zero.
    EXPECT_GE(opponent.GetUnitLevel(UnitType::ARCHER), 0);
    EXPECT_EQ(opponent.unitConquerTalentDictionary.at(UnitType::GOAL).size(), 1u);
  }
  // The number of talents grows with the level and stops at three, even at level 200.
  for (const auto& [level, talents] : {std::pair{3, 1u}, {4, 2u}, {9, 3u}, {200, 3u}}) {
    const auto drawn = PvpLevelData::GetRandomTalentForOpponentUnit({{UnitType::MAGE, level}});
    EXPECT_EQ(drawn.at(UnitType::MAGE).size(), talents) << level;
  }
}

TEST_F(PvpOpponentTest, ABeatenOpponentIsStoredOnItsCard) {
  const Player opponent = pvp.CreateAnOpponent();
  pvp.CreatePvpLevel(opponent);
  // The card number picks the record: 3 is stored under conquer_player_3. Defeat then resets it to
  // 0, so it must be set before SetDefeatedCurrentOpponent.
  pvp.opponentId = 3;
  pvp.SetDefeatedCurrentOpponent();
  const std::optional<Player> card = Player::Load("conquer_player_3");
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->isDefeated);
  EXPECT_EQ(card->Name, opponent.Name);
  EXPECT_EQ(pvp.opponentId, 0);
}

TEST_F(PvpOpponentTest, ATournamentsRewardsDoNotOutlastIt) {
  pvp.CreateTournamentPlayer();
  ASSERT_EQ(pvp.tournamentOpponentList.size(), 7u);
  pvp.SetRewards(pvp.tournamentWinRewardsList);
  pvp.CreatePvpLevel(pvp.tournamentOpponentList.back());
  EXPECT_EQ(pvp.pvpLevelData->WinRewards(), pvp.tournamentWinRewardsList);

  pvp.ClearTournamentTracking();
  // With the tracking cleared no opponent is left, and a level made afterwards must not inherit
  // the tournament's rewards.
  EXPECT_FALSE(pvp.Opponent());
  EXPECT_TRUE(pvp.LevelAgainst(pvp.CreateAnOpponent()).WinRewards().empty());
}

}  // namespace
}  // namespace sf
