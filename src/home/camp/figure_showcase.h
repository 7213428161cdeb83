#pragma once

#include "engine/anim/skeleton.h"
#include "foundation/types/unit_types.h"

namespace sf {

/// A figure that decorates a menu by looping one animation.
class FigureShowcase : public Skeleton {
 public:
  FigureShowcase(std::string_view data, const std::vector<std::string>& skinMix, std::string_view animationShowcase,
                 Color cloth);
  /// A unit in the player's colour.
  FigureShowcase(UnitType type, UnitSkin set, std::string_view animationShowcase);
};

}  // namespace sf
