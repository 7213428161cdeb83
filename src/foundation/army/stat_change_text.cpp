#include "foundation/army/stat_change_text.h"

#include "foundation/data_manager.h"
#include "foundation/language/game_language.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

using enum TalentEffect;

constexpr std::array kWholeNumberEffects{TRAINCOST, HP, ATK, MINIONATK, MINIONHP};

/// What a talent's number comes to for the unit, in the stat's own terms: a share of the stat at the unit's
/// present level, as the talent itself is reckoned, not at the next one.
float Gain(UnitType shown, TalentEffect effect, float value) {
  const DataManager& data = *DataManager::Instance();
  const bool isStatue = shown == UnitType::GOAL;
  const Character& unit = data.Character(isStatue ? UnitType::BASE_ARCHER : shown);
  const Character& minion = data.Character(UnitType::MINION);
  const auto percentOf = [&](auto base) { return value * static_cast<float>(base) / 100; };
  switch (effect) {
    case TRAINCOST: return percentOf(unit.price);
    case HP: return isStatue ? percentOf(data.Statue().TrueHP()) : percentOf(unit.HpForCalculate());
    case ATK: return percentOf(unit.DamageForCaculate());
    case ATKSPEED: return percentOf(unit.speed_atk);
    case MOVEMENTSPEED: return percentOf(unit.speed);
    case DAMAGERECEIVED: return percentOf(1);
    case MINIONATK: return percentOf(minion.DamageForCaculate());
    case MINIONATKSPEED: return percentOf(minion.speed_atk);
    case MINIONMOVEMENTSPEED: return percentOf(minion.speed);
    case MINIONHP: return percentOf(minion.HpForCalculate());
    default: return value;
  }
}

}  // namespace

std::string StatChangeText(UnitType shown, TalentEffect effect, float value) {
  if (effect == NONE || value == 0) return "";
  const float gain = Gain(shown, effect, value);
  return Format("<color=#17FF00>{0}{1}{2}", value > 0 ? "+" : "",
                Contains(kWholeNumberEffects, effect) ? ToText(RoundToInt(gain)) : ToText(gain, "0.00"),
                GameLanguage::Get(Format("stat_change_{0}", KeywordOf(effect))));
}

}  // namespace sf
