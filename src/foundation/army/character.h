#pragma once

#include <string>
#include <vector>

#include "foundation/tables/row.h"
#include "foundation/types/progress_types.h"
#include "foundation/types/unit_types.h"

namespace sf {

struct Player;

/// One row of the character table, and the stats that follow from it. Nothing is cached: each call reads the levels,
/// talents, skins and research as they are now.
///
/// Each upgrade level adds a tenth of the row's attack and health. Talents, skins and research then add percentages of
/// that, or for speeds and price, of the row's value.
class Character {
 public:
  Character() = default;
  explicit Character(const Row& row);

  // --- The player's progress with this type

  /// The upgrade level, from 0. In the special level, that level's.
  int Level() const;
  bool IsUnlocked() const;
  UnitSkin GetSkin() const;
  /// The value of one of this type's own slots. The statue's are BASE_ARCHER's.
  int GetTalent(int slot) const;
  void SetTalent(int slot, int talentId) const;
  /// The sum of the equipped talents' numbers for an effect, such as UNITSTART.
  float TalentTotal(TalentEffect effect) const;

  // --- The player's units: each final value, then its parts

  float FinalDamage() const { return DamageAt(Level()); }
  float TalentDamage() const { return TalentDamageAt(Level()); }
  float DamageSkin() const { return SkinShare(GetSkin(), TalentEffect::ATK, DamageForCaculate()); }
  /// The gold that the player's miner digs in a second: its attack, raised by the mining research.
  float MiningRate() const;

  float FinalHP() const { return HpAt(Level()); }
  float TalentHP() const { return TalentHpAt(Level()); }
  float HpSkin() const { return SkinShare(GetSkin(), TalentEffect::HP, HpForCalculate()); }

  float MoveSpeed() const;
  float AtkSpeed() const;

  int Price() const;
  /// What talents and the skin add to the price; below 0 for a saving.
  int BonusPrice() const;
  float Price_Skin() const { return SkinShare(GetSkin(), TalentEffect::TRAINCOST, static_cast<float>(price)); }

  /// The share of each hit that the unit does not take.
  float FinalRecievedDamage() const;

  // --- For the upgrade screens

  /// The final values after one more upgrade.
  float NextUpgradeDamage() const { return DamageAt(Level() + 1); }
  float NextUpgradeHP() const { return HpAt(Level() + 1); }
  /// Before any percentage, at the present level.
  float DamageForCaculate() const { return AtLevel(atk, Level()); }
  float HpForCalculate() const { return AtLevel(heath, Level()); }
  /// Before any percentage, at the next level.
  float TrueDamage() const { return AtLevel(atk, Level() + 1); }
  float TrueHP() const { return AtLevel(heath, Level() + 1); }

  // --- Enemy units. In a conquest, attack and health are the current opponent's whatever is passed; the other four
  // are the opponent's in every PvP battle.

  float EnemyDamage(int level, UnitSkin skin) const;
  float EnemyHp(int level, UnitSkin skin) const;
  float EnemyMoveSpeed() const;
  float EnemyAtkSpeed() const;
  int EnemyPrice() const;
  float EnemyReceivedDamage() const;

  // --- An opponent's units, who have talents and skins but no research

  float PvpDamage(const Player& opponent) const;
  float PvpHp(const Player& opponent) const;
  float PvpMoveSpeed(const Player& opponent) const;
  float PvpAtackSpeed(const Player& opponent) const;
  int PvpPrice(const Player& opponent) const;
  float PvpReceivedDamage(const Player& opponent) const;
  UnitSkin PvpSkin(const Player& opponent) const;

  /// What a blow from this type is multiplied by against another: 2, 0.5 or 1.
  float CounterFactor(UnitType target) const;

  // --- The row; docs/tables.md describes its columns

  UnitType type = UnitType::OTHER;
  std::string name;
  int level_unlock = 0;
  float atk = 0;
  float speed = 0;
  float speed_atk = 1;
  float range = 0;
  float range_see = 0;
  float heath = 1;
  int price = 0;
  int population = 0;
  /// Each holds at least one number.
  std::vector<float> value_1{0}, value_2{0}, value_3{0}, value_4{0}, value_5{0}, value_6{0};
  /// The types that take double damage from this one, and those that take half.
  std::vector<UnitType> counterUnit;
  std::vector<UnitType> advantageUnit;

 private:
  static float AtLevel(float base, int level) { return base * (1 + 0.1f * static_cast<float>(level)); }
  static float SkinShare(UnitSkin skin, TalentEffect effect, float base);

  float DamageAt(int level) const;
  float HpAt(int level) const;
  float TalentDamageAt(int level) const;
  float TalentHpAt(int level) const;
  float WithOpponentBonuses(const Player& opponent, TalentEffect effect, float base) const;
};

}  // namespace sf
