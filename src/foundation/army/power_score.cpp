/*
 * Sums a weighted strength over a run of unit types and rounds it, using the same formula for the
 * player's army and for an opponent's, so that the two can be compared.
 */
#include "foundation/army/power_score.h"

#include "foundation/army/character_data.h"

namespace sf {
namespace {

constexpr float kScale = 1.89f;

// Health 100, damage 20 and armour 0.1 give 100 + 20 + 10 = 130.
float Strength(float health, float damage, float armour) { return health + damage + armour * health; }

float Score(auto strengthOf) {
  float sum = 0;
  // Both ends count, and the enum's numbers serve as positions in Characters, so reordering
  // UnitType changes what is summed.
  for (int type = ToInt(UnitType::BASE_ARCHER); type <= ToInt(UnitType::MINION); ++type) {
    sum += strengthOf(CharacterData::Instance()->Characters[type]);
  }
  return static_cast<float>(RoundToInt(sum * kScale));
}

}  // namespace

float PlayerPowerScore(int highestLevel) {
  return Score([&](const Character& unit) {
    if (unit.level_unlock > highestLevel) return 0.0f;
    return Strength(unit.FinalHP(), unit.FinalDamage(), unit.FinalRecievedDamage());
  });
}

float OpponentPowerScore(const Player& opponent) {
  return Score([&](const Character& unit) {
    return Strength(unit.PvpHp(opponent), unit.PvpDamage(opponent), unit.PvpReceivedDamage(opponent));
  });
}

}  // namespace sf
