/*
 * Prepares a tinted skeleton that loops one animation; the constructor for units looks up the
 * skeleton and skins of a set, then delegates to the general one.
 */
#include "home/camp/figure_showcase.h"

#include "units/skins/skin_mix.h"

namespace sf {

FigureShowcase::FigureShowcase(std::string_view data, const std::vector<std::string>& skinMix,
                               std::string_view animationShowcase, Color cloth)
    : Skeleton(data) {
  SetSkins(skinMix);
  Loop(animationShowcase);
  tint = cloth;
}

FigureShowcase::FigureShowcase(UnitType type, UnitSkin set, std::string_view animationShowcase)
    : FigureShowcase(SkeletonOf(set), SkinMixOf(set, type), animationShowcase, kPlayerTint) {}

}  // namespace sf
