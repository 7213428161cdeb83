/*
 * Holds the fixed facts of each technology and carries out a purchase on the records in
 * CharacterData. BuyResearch checks first, then takes the gold, draws a technology among those
 * still open, raises it and counts the purchase. The texts and icons for the tiles come from the
 * same table and records.
 */
#include "home/technology/research.h"

#include "foundation/game_data.h"
#include "foundation/util/draws.h"

namespace sf {
namespace {

// Rows must follow the order of TechnologyType, since KindOf uses the type's number as the index.
// The weights add up to 100, so they are percentages only while all technologies are open; with
// just the first and last left, they are 15 and 5 out of 20.
constexpr std::array<TechnologyKind, kEnumCount<TechnologyType>> kKinds{{
    {"unit_stats_atk_damage", "unit_stats_atk_damage_desc", "+{0}%", 1, 15},
    {"unit_stats_hp", "unit_stats_hp_desc", "+{0}%", 1, 15},
    {"unit_stats_received_damage", "unit_stats_received_damage_desc", "-{0}%", 1, 10},
    {"unit_stats_price", "unit_stats_price_desc", "-{0}%", 1, 15},
    {"tech_rewarded_coins", "tech_rewarded_coins_desc", "+{0}%", 2, 10},
    {"unit_stats_atk_speed", "unit_stats_atk_speed_desc", "+{0}%", 2, 10},
    {"unit_stats_mining_speed", "unit_stats_mining_speed_desc", "+{0}%", 2, 10},
    {"tech_gold_bag_size", "tech_gold_bag_size_desc", "+{0}", 2, 10},
    {"unit_stats_bonus_gold", "tech_bonus_gold_desc", "+{0}", 1, 5},
}};

bool IsAtHighest(const DataTechnology& record) { return record.level >= record.max; }

TechnologyType RandomReward() {
  // Filled side by side, so the index drawn from the weights also fits this list. At least one
  // technology must be open, or at() throws.
  std::vector<TechnologyType> open;
  std::vector<float> weights;
  for (const DataTechnology& record : CharacterData::Instance()->lsDataTechnology) {
    if (IsAtHighest(record)) continue;
    open.push_back(record.technology);
    weights.push_back(KindOf(record.technology).weight);
  }
  return open.at(LoadRandomByWeight(weights));
}

void UpdateTech(TechnologyType type) {
  DataTechnology& record = CharacterData::Instance()->DataTechnology(type);
  // The bonus grows by the same gain at every level: with a gain of 2, three researches add 6.
  record.amount += KindOf(type).gain;
  ++record.level;
  CharacterData::Instance()->SaveTechnologyData();
}

}  // namespace

const TechnologyKind& KindOf(TechnologyType type) { return kKinds.at(ToInt(type)); }

std::string TechnologyIcon(TechnologyType type) { return Format("technology/{0}", ToInt(type)); }

std::string TechnologyText(TechnologyType type) {
  const DataTechnology& record = CharacterData::Instance()->DataTechnology(type);
  const std::string name = GameLanguage::Get(KindOf(type).nameKey);
  return record.level > 0 ? name + "<color=#17FF00> " + Format(KindOf(type).bonusPattern, record.amount) : name;
}

bool IsResearchComplete() { return std::ranges::all_of(CharacterData::Instance()->lsDataTechnology, IsAtHighest); }

std::optional<TechnologyType> BuyResearch() {
  PlayerData& profile = *PlayerData::Instance();
  const int price = CharacterData::Instance()->GetGoldForUpgradeTechnology();
  // Both tests come before any change. The first also makes sure that RandomReward has something
  // to draw from.
  if (IsResearchComplete() || profile.Gold() < price) return std::nullopt;
  profile.AddGold(-price);
  const TechnologyType drawn = RandomReward();
  UpdateTech(drawn);
  profile.SetAmountUpgradeTechnology(profile.AmountUpgradeTechnology() + 1);
  return drawn;
}

}  // namespace sf
