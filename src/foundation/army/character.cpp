/*
 * Works out a unit type's stats from its table row and the player's present progress. Attack and
 * health are first scaled by the upgrade level; the percentages from talents, skin and research
 * are then taken of that same base and added side by side, with mining as the exception.
 * SumTalents, SkinShare and ResearchShare supply the three parts by asking singletons at the time
 * of the call. The constructor reads nothing but the row, which matters because CharacterData
 * builds its Characters while it is itself being constructed.
 */
#include "foundation/army/character.h"

#include "foundation/army/unit_upgrade.h"
#include "foundation/data_manager.h"
#include "foundation/profile/player_data.h"
#include "foundation/settings/global_setting.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

using enum TalentEffect;

// A number that matches no UnitType throws a ParseError instead of yielding a default type.
UnitType ParseUnitType(std::string_view text) {
  if (const auto type = EnumFromInt<UnitType>(RequireInt(text))) return *type;
  throw ParseError(Format("{0} is no type of unit", text));
}

/// The sum of what `share` makes of each equipped talent and its number for a stat. Minions use the mage's slots.
float SumTalents(UnitType type, TalentEffect stat, auto share) {
  // The effect is looked up for the type as passed, so a minion goes through the mage's talents
  // but counts the pairs that carry the minion's effect.
  const TalentEffect wanted = EffectFor(type, stat);
  float sum = 0;
  for (const int id : UnitUpgrade::Instance()->GetTalent(type == UnitType::MINION ? UnitType::MAGE : type)) {
    const TalentData* talent = DataManager::Instance()->talentDatabyID(id);
    // An id without a talent record gives null and the loop is passed over. A talent that lists
    // the wanted effect in two pairs counts twice.
    for (int k = 0; talent && k < TalentData::kPairs; ++k) {
      if (talent->effect[k] == wanted) sum += share(*talent, talent->value[k]);
    }
  }
  return sum;
}

// These two differ only in the order of their single-precision steps, which can decide a rounding.
float TalentShareOfAmount(UnitType type, TalentEffect stat, float base) {
  return SumTalents(type, stat, [=](const TalentData&, float percent) { return base / 100 * percent; });
}
float TalentShareOfSpeed(UnitType type, TalentEffect stat, float base) {
  return SumTalents(type, stat, [=](const TalentData&, float percent) { return base * percent / 100; });
}

float ResearchShare(TechnologyType technology, float base) {
  return CharacterData::Instance()->Share(technology, base);
}

}  // namespace

Character::Character(const Row& row)
    : type(row.Read("id", ParseUnitType)),
      name(row.Text("name")),
      level_unlock(row.Int("level_unlock")),
      atk(row.Float("atk")),
      speed(row.Float("speed")),
      speed_atk(row.Float("speed_atk")),
      range(row.Float("range")),
      range_see(row.Float("range_see")),
      heath(static_cast<float>(row.Int("heath"))),
      price(row.Int("price")),
      population(row.Int("population")),
      value_1(row.List("value_1", RequireFloat)),
      value_2(row.List("value_2", RequireFloat)),
      value_3(row.List("value_3", RequireFloat)),
      value_4(row.List("value_4", RequireFloat)),
      value_5(row.List("value_5", RequireFloat)),
      value_6(row.List("value_6", RequireFloat)),
      counterUnit(row.List("unit_counter", ParseUnitType)),
      advantageUnit(row.List("unit_advantage", ParseUnitType)) {}

int Character::Level() const {
  // The special level replaces the stored upgrade level, and so changes every value that is
  // derived from Level().
  if (GlobalSetting::Instance()->CheckMode(PLAY_MODE::SPECIAL_LEVEL)) {
    return DataManager::Instance()->campaign_data.specialLevel.specialPlayerLevel;
  }
  return UnitUpgrade::Instance()->GetLevel(type);
}

bool Character::IsUnlocked() const { return PlayerData::Instance()->HighestLevel() >= level_unlock; }

UnitSkin Character::GetSkin() const { return UnitUpgrade::Instance()->GetEquipSkinOf(type); }

int Character::GetTalent(int slot) const {
  // The slots are kept in a local because `value` points into them. A slot number outside them
  // gives kLockedTalentSlot.
  const TalentSlots slots = UnitUpgrade::Instance()->GetTalent(type);
  const int* value = ElementAt(slots, slot);
  return value ? *value : kLockedTalentSlot;
}

void Character::SetTalent(int slot, int talentId) const { UnitUpgrade::Instance()->SetTalent(type, slot, talentId); }

// Adds the bare numbers, with no base to take a percentage of.
float Character::TalentTotal(TalentEffect effect) const {
  return SumTalents(type, effect, [](const TalentData&, float number) { return number; });
}

// With a base of 1 the result is the percentage as a fraction, which is how FinalRecievedDamage
// uses it.
float Character::SkinShare(UnitSkin skin, TalentEffect effect, float base) {
  return DataManager::Instance()->SKIN().GetSkinProperty(skin).Percent(effect) * base / 100;
}

float Character::TalentDamageAt(int level) const { return TalentShareOfAmount(type, ATK, AtLevel(atk, level)); }

float Character::TalentHpAt(int level) const { return TalentShareOfAmount(type, HP, AtLevel(heath, level)); }

float Character::DamageAt(int level) const {
  const float base = AtLevel(atk, level);
  // The bonuses do not compound. With atk 20 at level 5 the base is 30; talents of 10%, research
  // of 20% and a skin of 5% add 3, 6 and 1.5, which makes 40.5.
  return base + TalentDamageAt(level) + ResearchShare(TechnologyType::AtkTech, base) + SkinShare(GetSkin(), ATK, base);
}

float Character::HpAt(int level) const {
  const float base = AtLevel(heath, level);
  return base + TalentHpAt(level) + ResearchShare(TechnologyType::HpTech, base) + SkinShare(GetSkin(), HP, base);
}

float Character::MiningRate() const {
  const float rate = FinalDamage();
  // Here the research does compound, as it is taken of the finished damage: 40.5 with 10% research
  // gives 44.55.
  return rate + ResearchShare(TechnologyType::MiningSpeedTech, rate);
}

float Character::MoveSpeed() const {
  return speed + TalentShareOfSpeed(type, MOVEMENTSPEED, speed) + SkinShare(GetSkin(), MOVEMENTSPEED, speed);
}

float Character::AtkSpeed() const {
  return speed_atk + TalentShareOfSpeed(type, ATKSPEED, speed_atk) +
         ResearchShare(TechnologyType::AtkSpeedTech, speed_atk) + SkinShare(GetSkin(), ATKSPEED, speed_atk);
}

int Character::BonusPrice() const {
  // A mage's price cut is not its minions'.
  if (type == UnitType::MINION) return 0;
  // Rounded to a whole number by itself, before Price adds it, so the order of the two roundings
  // can affect the final price.
  return RoundToInt(TalentShareOfAmount(type, TRAINCOST, static_cast<float>(price)));
}

int Character::Price() const {
  const float saving = ResearchShare(TechnologyType::PriceTech, static_cast<float>(price));
  // Research is a positive share that is subtracted, while talents and skin carry their own sign
  // and are added. For a price of 200 with -10% from talents, 10% research and a -5% skin: 200 -
  // 20 - 20 - 10 = 150.
  return RoundToInt(static_cast<float>(price + BonusPrice()) - saving + Price_Skin());
}

float Character::FinalRecievedDamage() const {
  // Only talents of the Common type count towards this value; the others contribute 0.
  const float talentPercent = SumTalents(type, DAMAGERECEIVED, [](const TalentData& talent, float percent) {
    return talent.type == TalentType::Common ? percent : 0;
  });
  // The parts are percentages turned into fractions, and std::abs lets the tables write a
  // reduction with either sign. Talents of -10, a skin of -5 and research of 4 give 0.1 + 0.05 +
  // 0.04 = 0.19. Talent numbers are summed before the sign is dropped, so opposite ones cancel.
  return std::abs(talentPercent / 100) + std::abs(SkinShare(GetSkin(), DAMAGERECEIVED, 1)) +
         std::abs(ResearchShare(TechnologyType::ReceivedTech, 1));
}

float Character::CounterFactor(UnitType target) const {
  // Statue parts leave before the lists are consulted. For other types counterUnit is asked first,
  // so a target in both lists gets 2.
  if (IsStatuePart(type)) return 1;
  return Contains(counterUnit, target) ? 2 : Contains(advantageUnit, target) ? 0.5f : 1;
}

}  // namespace sf
