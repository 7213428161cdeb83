#pragma once

#include <string>

#include "foundation/types/progress_types.h"
#include "foundation/types/unit_types.h"

namespace sf {

/// The rich text that rises over a unit (GOAL for the statue) for one pair of a talent that was just equipped, such as
/// "<color=#17FF00>+6 ATK". It is empty for a pair that does nothing.
std::string StatChangeText(UnitType shown, TalentEffect effect, float value);

}  // namespace sf
