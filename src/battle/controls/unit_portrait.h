#pragma once

#include "engine/ui/view.h"
#include "foundation/types/unit_types.h"

namespace sf {

/// One of the player's units in the skin that its kind wears, standing on the bottom edge of its parent.
ui::View UnitPortrait(UnitType type, float height);

}  // namespace sf
