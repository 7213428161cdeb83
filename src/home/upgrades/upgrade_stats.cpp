/*
 * Turns unit and statue data into the lines of the upgrade panel, each with a kind, a number and
 * finished rich text. UpgradeStatsOf picks the lines for a type, and the helpers build each from a
 * translated label, the present value and, for health and attack, the green part from NextLevel.
 * The number travels beside the text because the panel's bars need it unformatted.
 */
#include "home/upgrades/upgrade_stats.h"

#include "foundation/data_manager.h"
#include "foundation/language/game_language.h"

namespace sf {
namespace {

using enum UpgradeStat::Kind;

std::string Labelled(std::string_view key, const auto& value) {
  return Format("{0}: {1}", GameLanguage::Get(key), value);
}

/// The statue's lines keep the talents' share apart from the next value; the units' lines set it close.
enum class Spacing { Unit, Statue };

// The part of a line after the present value. A next value of 120.4 with 11 from talents gives ">
// 120 (+11)"; without a share from talents the brackets are left out.
std::string NextLevel(float next, float fromTalents, Spacing spacing = Spacing::Unit) {
  if (fromTalents <= 0) return Format("<color=#17FF00> > {0}</color>", RoundToInt(next));
  const char* pattern = spacing == Spacing::Unit ? "<color=#17FF00> > {0} </color>(<color=#17FF00>+{1}</color>)"
                                                 : "<color=#17FF00> > {0}</color> (<color=#17FF00>+{1}</color>)";
  return Format(pattern, RoundToInt(next), RoundToInt(fromTalents));
}

// The shown health is passed in apart from FinalHP, so that the minion can keep up to two decimals
// while other units show a whole number.
UpgradeStat HealthOf(const Character& unit, std::string_view key, const auto& shownHp) {
  return {Health, unit.FinalHP(), Labelled(key, shownHp) + NextLevel(unit.NextUpgradeHP(), unit.TalentHP())};
}

UpgradeStat AttackOf(const Character& unit, std::string_view key, Spacing spacing = Spacing::Unit) {
  // The kind selects icon and colour in the panel, so the miner needs his own although his figure
  // comes from FinalDamage like the rest.
  return {unit.type == UnitType::MINER ? Mining : Attack, unit.FinalDamage(),
          Labelled(key, RoundToInt(unit.FinalDamage())) +
              NextLevel(unit.NextUpgradeDamage(), unit.TalentDamage(), spacing)};
}

UpgradeStat PriceOf(const Character& unit) {
  std::string text = Labelled("unit_stats_price", unit.Price());
  // Only a reduction is added, and it brings its own minus sign: a price of 150 with a bonus of
  // -15 reads "150 (-15)".
  if (unit.BonusPrice() < 0) text += Format(" (<color=#17FF00>{0}</color>)", unit.BonusPrice());
  return {Price, static_cast<float>(unit.Price()), text};
}

std::vector<UpgradeStat> StatueStats() {
  const Statue statue = DataManager::Instance()->Statue();
  // Added to the next value and also shown in brackets as the talents' share: a NextHP of 500 with
  // a bonus of 40 gives "> 540 (+40)".
  const float bonus = static_cast<float>(statue.BonusHP());
  return {{Health, static_cast<float>(statue.HP()),
           Labelled("unit_stats_hp", statue.HP()) +
               NextLevel(static_cast<float>(statue.NextHP()) + bonus, bonus, Spacing::Statue)},
          AttackOf(DataManager::Instance()->Character(UnitType::BASE_ARCHER), "unit_stats_statue_archer_atk_damage",
                   Spacing::Statue),
          {Income, static_cast<float>(statue.GoldPerSec()),
           Format("{0}: {1} {2}", GameLanguage::Get("unit_stats_bonus_gold"), statue.GoldPerSec(),
                  GameLanguage::Get("unit_stats_gold_per_second"))}};
}

}  // namespace

std::vector<UpgradeStat> UpgradeStatsOf(UnitType type) {
  if (type == UnitType::GOAL) return StatueStats();
  const Character& unit = DataManager::Instance()->Character(type);
  // The minion gets no price line, and labels of its own, because its rows appear within the
  // mage's panel.
  if (type == UnitType::MINION) {
    return {HealthOf(unit, "unit_stats_minion_hp", ToText(unit.FinalHP(), "0.##")),
            AttackOf(unit, "unit_stats_minion_atk_damage")};
  }
  return {HealthOf(unit, "unit_stats_hp", RoundToInt(unit.FinalHP())), AttackOf(unit, AttackLabelKey(type)),
          PriceOf(unit)};
}

}  // namespace sf
