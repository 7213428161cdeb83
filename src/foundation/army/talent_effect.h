#pragma once

#include <optional>
#include <string_view>

#include "foundation/types/progress_types.h"
#include "foundation/types/unit_types.h"

namespace sf {

/// The word that the talent and skin tables have for an effect, such as "atkspeed".
std::string_view KeywordOf(TalentEffect effect);
/// In any case of letters; nothing for a word that is no keyword.
std::optional<TalentEffect> EffectOfKeyword(std::string_view word);

/// The effect that changes a stat for this type: MINIONATK in place of ATK for a minion, and so on.
TalentEffect EffectFor(UnitType type, TalentEffect effect);

}  // namespace sf
