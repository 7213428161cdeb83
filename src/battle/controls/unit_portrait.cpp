#include "battle/controls/unit_portrait.h"

#include "engine/anim/skeleton.h"
#include "foundation/army/unit_upgrade.h"
#include "foundation/kit/kit.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

/// Of a figure with its hat, in its skeleton's units.
constexpr float kFigureHeight = 6;

}  // namespace

ui::View UnitPortrait(UnitType type, float height) {
  const UnitSkin skin = UnitUpgrade::Instance()->GetEquipSkinOf(type);
  const char* pose = type == UnitType::ARCHER ? "Archer/Archer_idle" : "Chung/idle";
  return ui::Puppet(SkeletonOf(skin), SkinMixOf(skin, type), pose, height / kFigureHeight).With([](Figure& figure) {
    figure.Find<Skeleton>()->tint = kPlayerTint;
  });
}

}  // namespace sf
