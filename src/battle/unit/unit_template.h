#pragma once

#include <string>
#include <vector>

#include "foundation/types/unit_types.h"

namespace sf {

using AnimationList = std::vector<std::string>;

/// The animations that a unit chooses among. Those that all kinds share are filled in.
struct UnitAnimations {
  /// The walks and idles under a prefix such as "Swordman", and the given blows.
  static UnitAnimations Of(std::string_view prefix, AnimationList action);

  AnimationList action;
  AnimationList walk;
  /// Take the place of walking and standing while an opponent is near; may be empty.
  AnimationList defendWalk;
  AnimationList defendIdle;
  std::string standing = "Chung/idle";
  /// Fidgets, one of which breaks a long stand.
  AnimationList idle;
  AnimationList dead{"Chung/dead1", "Chung/dead2"};
  AnimationList cheer{"Chung/cheer1", "Chung/cheer2"};
  std::string knockBack = "Chung/knockback";
  std::string knockBackDead = "Chung/knockback_dead";
  std::string recovery = "Chung/recover";
  std::string lose = "Chung/lose";
  std::string divinePunishment = "Chung/divine";
};

/// What all units of a kind have in common. Every life starts from it.
struct UnitTemplate {
  UnitType type = UnitType::OTHER;
  UnitAnimations animations;
  /// The figure's scale: 0.24 for a soldier, 0.48 for a giant. The health bar and the area to tap follow it.
  float displayScale = 0.24f;
  /// The height at which arrows and missiles aim.
  float arrowHeight = 0.7f;
  /// The walking speed at which the walk plays at its own pace.
  float baseWalkSpeed = 1;
  /// The paces of the ordinary and the special blows at an attack speed of 1.
  float timeAnimAttack = 1;
  float timeAnimSpecial = 1;
};

class Mage;

/// Where and as what a unit enters the field.
struct SpawnOrder {
  float x = 0;
  float y = 0;
  float z = 0;
  bool isEnemy = false;
  UnitSkin skin = UnitSkin::NONE;
  bool isReinforce = false;
  bool isBooster = false;
  /// A giant that fights as the level's boss.
  bool isBoss = false;
  /// Left at -1, the kind looks its level up.
  int level = -1;
  /// Who summoned a minion.
  Mage* mage = nullptr;
};

}  // namespace sf
