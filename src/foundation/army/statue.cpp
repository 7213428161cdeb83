/*
 * Works out the statue's health and gold income from two base values, an upgrade level and
 * talents. The player's figures read the stored level and the talents at each call, while the Pvp
 * figures take both from the opponent's profile and combine them by slightly different rules. HpAt
 * is the health curve that both sides share.
 */
#include "foundation/army/statue.h"

#include "foundation/army/unit_upgrade.h"
#include "foundation/data_manager.h"
#include "foundation/settings/global_setting.h"

namespace sf {
namespace {

constexpr int kLevelInSpecialBattle = 50;
constexpr int kLevelsPerGoldStep = 10;

// Drops the fraction, so 12.9 becomes 12; the rounding after it only converts a number that is
// already whole.
int Truncated(float value) { return RoundToInt(std::trunc(value)); }

int StoredLevel() { return UnitUpgrade::Instance()->StatueLevels(); }

float StatueTalents(TalentEffect effect) {
  // The player's statue talents are reached through BASE_ARCHER, whereas an opponent's are under
  // GOAL.
  return DataManager::Instance()->Character(UnitType::BASE_ARCHER).TalentTotal(effect);
}

int OpponentTalent(const Player& opponent, TalentEffect effect) {
  return RoundToInt(opponent.GetUnitValueTalentByUnitType(UnitType::GOAL, effect));
}

}  // namespace

Statue::Statue(const Character& goal) : base_hp(Truncated(goal.heath)), base_gold_psec(Truncated(goal.value_1[0])) {}

float Statue::HpAt(int level) const {
  // Each level adds a tenth of the base: 500 at level 3 gives 500 + 150 = 650.
  const float base = static_cast<float>(base_hp);
  return base + base * 0.1f * static_cast<float>(level);
}

int Statue::TrueHP() const {
  const bool isSpecial = GlobalSetting::Instance()->CheckMode(PLAY_MODE::SPECIAL_LEVEL);
  // In a special level the stored level is ignored, and level 50 gives six times the base health.
  return Truncated(HpAt(isSpecial ? kLevelInSpecialBattle : StoredLevel()));
}

int Statue::BonusHP() const { return Truncated(StatueTalents(TalentEffect::HP) * static_cast<float>(TrueHP()) / 100); }

int Statue::NextHP() const { return Truncated(HpAt(StoredLevel() + 1)); }

int Statue::GoldPerSec() const {
  // The parts are summed before rounding, so fractions count together: 5 + 0.4 + 0.4 gives 6.
  return RoundToInt(BonusGoldPerSec() + static_cast<float>(TrueGoldPerSec()) + CharacterData::Instance()->BonusGold());
}

// Stored levels start at 0, hence the + 1: stored level 9 brings the first extra gold.
int Statue::TrueGoldPerSec() const { return base_gold_psec + (StoredLevel() + 1) / kLevelsPerGoldStep; }

float Statue::BonusGoldPerSec() const { return StatueTalents(TalentEffect::EXTRAGOLD); }

int Statue::PvpHp(const Player& opponent) const {
  // Base 500 at level 10 with a talent of 20 gives 1000 + 20 = 1020.
  return RoundToInt(HpAt(opponent.stastueConquerLevel)) + OpponentTalent(opponent, TalentEffect::HP);
}

float Statue::PvpGoldPerSec(const Player& opponent) const {
  return static_cast<float>(OpponentTalent(opponent, TalentEffect::EXTRAGOLD) + base_gold_psec +
                            opponent.stastueConquerLevel / kLevelsPerGoldStep);
}

int Statue::PvpHp() const { return PvpHp(DataManager::Instance()->pvpOpponentData.value_or(Player())); }

float Statue::PvpGoldPerSec() const {
  return PvpGoldPerSec(DataManager::Instance()->pvpOpponentData.value_or(Player()));
}

}  // namespace sf
