#pragma once

#include "foundation/army/character.h"

namespace sf {

/// The statue's health and income, from the GOAL row of the character table. Each call reads the present level,
/// talents and research.
class Statue {
 public:
  explicit Statue(const Character& goal);

  int HP() const { return TrueHP() + BonusHP(); }
  /// From the level alone.
  int TrueHP() const;
  /// From talents, which are percentages.
  int BonusHP() const;
  /// TrueHP after one more upgrade.
  int NextHP() const;

  int GoldPerSec() const;
  /// From the level alone: one more at every tenth level that the screens show.
  int TrueGoldPerSec() const;
  /// From talents.
  float BonusGoldPerSec() const;

  /// An opponent's statue. Its health talent adds points rather than a percentage, and its income rises a level later.
  int PvpHp(const Player& opponent) const;
  float PvpGoldPerSec(const Player& opponent) const;
  /// The current opponent's; the base values while there is none.
  int PvpHp() const;
  float PvpGoldPerSec() const;

  int base_hp;
  int base_gold_psec;

 private:
  float HpAt(int level) const;
};

}  // namespace sf
