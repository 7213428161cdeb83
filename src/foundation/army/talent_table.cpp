/*
 * Parses the talent table and groups it by unit, with each group sorted by unlock level. Lookups
 * by id first work out the owning unit from the id's block of ten and then search that unit's
 * group, while lookups by index use the sorted position. The spans and pointers handed out point
 * into the table's own storage, so they are valid only as long as the table lives.
 */
#include "foundation/army/talent_table.h"

#include "foundation/language/game_language.h"
#include "foundation/tables/table.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

constexpr int kTalentsPerUnit = 10;

struct Owner {
  std::string_view word;
  UnitType type;
};

/// In the order of their blocks of ids: the miner's talents are 1 to 10, the statue's 61 to 70.
constexpr auto kOwners = std::to_array<Owner>({{"miner", UnitType::MINER},
                                               {"swordman", UnitType::SWORD},
                                               {"archer", UnitType::ARCHER},
                                               {"spearman", UnitType::SPEAR},
                                               {"mage", UnitType::MAGE},
                                               {"giant", UnitType::GIANT},
                                               {"statue", UnitType::GOAL}});

// The text key rests on unit and unlock level, not on the id, so two talents of one unit at the
// same level would share their texts.
std::string TextKey(const TalentData& talent) {
  return Format("home_talent_{0}_{1}", talent.unlockLevel, ToLower(NameOf(talent.unit)));
}

}  // namespace

TalentData::TalentData(const Row& row)
    : id(row.Int("id")),
      unlockLevel(row.Int("unlockLevel")),
      name(row.Text("name")),
      type(ToLower(row.Text("type")) == "special" ? TalentType::Special : TalentType::Common) {
  // An unknown word leaves the unit at its default, GOAL, which files the talent under the statue.
  if (const Owner* owner = FindBy(kOwners, &Owner::word, ToLower(row.Text("unit")))) unit = owner->type;
  for (int k = 0; k < kPairs; ++k) {
    // Columns count from 1 and the arrays from 0. An unknown keyword becomes NONE but keeps its
    // place, so each effect stays beside its own number.
    effect[k] = EffectOfKeyword(row.Text(Format("effect{0}", k + 1))).value_or(TalentEffect::NONE);
    value[k] = row.Float(Format("value{0}", k + 1));
  }
}

std::string TalentData::LocalizedName() const { return GameLanguage::Get(TextKey(*this) + "_name"); }

std::string TalentData::LocalizedDescription() const {
  return GameLanguage::Get(TextKey(*this), value[0], value[1], value[2]);
}

TalentGSheet::TalentGSheet() : TalentGSheet(LoadTable<TalentData>("TalentData.txt")) {}

TalentGSheet::TalentGSheet(const std::vector<TalentData>& talents) {
  for (const TalentData& talent : talents) talents_[talent.unit].push_back(talent);
  // A stable sort keeps talents with equal levels in table order, so that their index does not
  // vary.
  for (auto& [unit, list] : talents_) std::ranges::stable_sort(list, {}, &TalentData::unlockLevel);
}

std::span<const TalentData> TalentGSheet::TalentsOf(UnitType type) const {
  const auto found = talents_.find(type);
  return found == talents_.end() ? std::span<const TalentData>() : found->second;
}

const TalentData* TalentGSheet::GetTalentDataByID(int id) const {
  // Id 10 gives 9 / 10 = 0, the miner; 11 gives 1, the swordman; 71 gives 7, which has no owner.
  // The test for id > 0 is needed because integer division would also put 0 and -1, the marks of
  // empty and locked slots, in the miner's block.
  const Owner* owner = id > 0 ? ElementAt(kOwners, (id - 1) / kTalentsPerUnit) : nullptr;
  if (!owner) return nullptr;
  const auto list = TalentsOf(owner->type);
  // The search covers only the owner's group, so a row whose unit disagrees with its id block is
  // not found.
  return FindBy(list, &TalentData::id, id);
}

const TalentData* TalentGSheet::GetTalentDatabyIndexType(UnitType type, int index) const {
  const auto list = TalentsOf(type);
  return ElementAt(list, index);
}

int TalentGSheet::GetSourceIndex(const TalentData& talent) const {
  const auto list = TalentsOf(talent.unit);
  const TalentData* found = FindBy(list, &TalentData::id, talent.id);
  // The subtraction works because the match is a pointer into the same storage that the span
  // views.
  return found ? static_cast<int>(found - list.data()) : -1;
}

}  // namespace sf
