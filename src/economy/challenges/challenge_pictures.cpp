/*
 * Builds the small animated scene on a challenge's card: a landscape with one to three skeleton
 * puppets standing in front of it. The status picks the landscape and the figures, and the sign of
 * a figure's x settles both its tint and the way it faces. The finished stack has a fixed size and
 * clips whatever reaches past its edges.
 */
#include "economy/challenges/challenge_pictures.h"

#include "engine/anim/skeleton.h"
#include "foundation/kit/kit.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

constexpr float kPixelsPerUnit = 30;
constexpr float kGroundHeight = 44;

/// Stands `x` pixels from the middle. Right of it stands the enemy, who faces left.
ui::View Fighter(UnitType type, UnitSkin set, std::string_view animation, float x) {
  const bool isEnemy = x > 0;
  auto puppet = ui::Puppet(SkeletonOf(set), SkinMixOf(set, type), animation, kPixelsPerUnit);
  puppet->Stage().Find<Skeleton>()->tint = isEnemy ? kEnemyTint : kPlayerTint;
  // Mirrors the whole puppet, so an enemy needs no left-facing animation of its own.
  if (isEnemy) puppet->scale.x = -1;
  return puppet.Offset(x, -kGroundHeight);
}

ui::View Scenery(Image landscape, auto... fighters) {
  return ui::Stack(std::move(fighters)...).Background(landscape).Size(350, 400).Clip();
}

}  // namespace

ui::View ChallengePicture(PLAYER_STATUS status) {
  using enum UnitType;
  using enum UnitSkin;
  switch (status) {
    case PLAYER_STATUS::PLAYING_DAILY_COMBAT:
      return Scenery("challenges/combat", Fighter(SPEAR, BRONZE, "Spearman/defend_idle", 100),
                     Fighter(SWORD, SILVER, "Swordman/atk1", -90));
    case PLAYER_STATUS::PLAYING_DAILY_SURVIVAL:
      return Scenery("challenges/survival", Fighter(SWORD, BONE, "Zombie/walk", 125),
                     Fighter(MINION, BONE, "Zombie/walk1", 50), Fighter(ARCHER, LEAF, "Archer/atk", -100));
    case PLAYER_STATUS::PLAYING_CONQUER:
      return Scenery("challenges/pvp", Fighter(MAGE, FIRE, "Mage/defend_idle", 95),
                     Fighter(MAGE, ICE, "Mage/defend_idle", -95));
    // Every status without a case above gets this picture, whose one figure stands on the player's
    // side.
    default: return Scenery("challenges/tournament", Fighter(SWORD, GOLD, "Chung/cheer1", -85));
  }
}

}  // namespace sf
