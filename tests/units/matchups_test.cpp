#include "battle/commanders/commander.h"
#include "support/battle_test.h"

namespace sf {
namespace {

using enum UnitType;

/// The purses of gold that each side spends on one kind.
constexpr float kPurses[] = {2000, 2600, 3200, 3900, 4500, 5200};

/// Equal purses of two kinds meet in the middle of the field.
class Matchups : public BattleTest {
 protected:
  /// The fighters of one side that still stand.
  int Standing(bool isEnemy) {
    return static_cast<int>(std::ranges::count_if(
        Side(isEnemy).units, [](const UnitBase* unit) { return unit->type > MINER && unit->type != MINION; }));
  }

  /// Spends the purse on one kind for a side, in ranks of five across the field.
  void Muster(UnitType type, bool isEnemy, float purse) {
    const int count = static_cast<int>(purse / Commander::CostOf(type));
    for (int i = 0; i < count; ++i) {
      Put(type, isEnemy, Field::OwnHalf(isEnemy, 4 + static_cast<float>(i / 5)), 2 + static_cast<float>(i % 5) * 1.5f);
    }
  }

  /// How many of its fights, for each purse one from each side of the field, `type` wins against `rival`.
  int Wins(UnitType type, UnitType rival) {
    int wins = 0;
    for (const float purse : kPurses)
      for (bool isEnemy : {kPlayer, kEnemy}) {
        StartArena();
        Muster(type, isEnemy, purse);
        Muster(rival, !isEnemy, purse);
        for (bool side : {kPlayer, kEnemy}) Order(side, GlobalOrder::ATTACK);
        RunUntil([&] { return Standing(kPlayer) == 0 || Standing(kEnemy) == 0; }, 120);
        wins += Standing(isEnemy) > 0 && Standing(!isEnemy) == 0 ? 1 : 0;
      }
    return wins;
  }
};

// The answers of the character table: for equal gold, each kind has one that beats it, so that no single kind is
// the best answer everywhere.
TEST_F(Matchups, EachKindHasAnAnswer) {
  const std::pair<UnitType, UnitType> kAnswers[]{{SWORD, MAGE},  {ARCHER, MAGE}, {SPEAR, ARCHER}, {MAGE, SPEAR},
                                                 {SPEAR, GIANT}, {GIANT, SWORD}, {GIANT, ARCHER}};
  constexpr int kFights = 2 * std::ssize(kPurses);
  for (const auto& [winner, loser] : kAnswers) {
    EXPECT_GE(Wins(winner, loser), kFights * 2 / 3) << NameOf(winner) << " against " << NameOf(loser);
  }
}

}  // namespace
}  // namespace sf
