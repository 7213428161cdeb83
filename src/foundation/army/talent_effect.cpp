/*
 * Translates between effects and their table keywords in both directions, and swaps a general
 * effect for its minion counterpart.
 */
#include "foundation/army/talent_effect.h"

#include "engine/core/format.h"

namespace sf {
namespace {

// A word's position is the number of its TalentEffect, and both lookups depend on that, so the two
// orders must change together. Words must be in lower case, since the search lowers its input
// first.
constexpr auto kKeywords = std::to_array<std::string_view>(
    {"none", "price", "hp", "atk", "atkspeed", "movespeed", "startamount", "extraminion", "extrabonusgold",
     "receiveddamage", "minionatk", "minionatkspeed", "minionmovespeed", "minionhp", "minionreceiveddamage"});

}  // namespace

std::string_view KeywordOf(TalentEffect effect) { return kKeywords.at(ToInt(effect)); }

std::optional<TalentEffect> EffectOfKeyword(std::string_view word) {
  const auto found = std::ranges::find(kKeywords, ToLower(word));
  if (found == kKeywords.end()) return std::nullopt;
  return static_cast<TalentEffect>(found - kKeywords.begin());
}

TalentEffect EffectFor(UnitType type, TalentEffect effect) {
  if (type != UnitType::MINION) return effect;
  switch (effect) {
    using enum TalentEffect;
    case HP: return MINIONHP;
    case ATK: return MINIONATK;
    case ATKSPEED: return MINIONATKSPEED;
    case MOVEMENTSPEED: return MINIONMOVEMENTSPEED;
    case DAMAGERECEIVED: return MINIONDAMAGERECEIVED;
    // Effects without a minion form, such as TRAINCOST, pass through unchanged.
    default: return effect;
  }
}

}  // namespace sf
