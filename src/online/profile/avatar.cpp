/*
 * Puts an idle skeleton on the figure's stage, running in real time rather than by the game's
 * clock, and tints and mirrors it for the enemy side.
 */
#include "online/profile/avatar.h"

#include "home/camp/figure_showcase.h"
#include "units/skins/skin_mix.h"

namespace sf {

Avatar::Avatar(UnitType unitType, UnitSkin unitSkin, TypeAvatar typeAvatar, float pixelsPerUnit)
    : Figure(pixelsPerUnit) {
  size = {kFill, kFill};
  const char* pose = unitType == UnitType::ARCHER ? "Archer/Archer_idle" : "Chung/idle";
  Skeleton* figure = Stage().Add<FigureShowcase>(unitType, unitSkin, pose);
  figure->realTime = true;
  if (typeAvatar == TypeAvatar::Enemy) {
    figure->tint = kEnemyTint;
    figure->scale.x = -1;
  }
}

}  // namespace sf
