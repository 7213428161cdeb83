/*
 * Turns rows of the statue table into skin objects, each of which overrides just the hooks that
 * its bonus needs. FromRow finds the design by the row's id, makes the matching class and fills in
 * prices, bonus sizes and text keys. The hooks later read stat1 and stat2 from the object, so they
 * have no effect on a skin whose cells were empty.
 */
#include "units/statues/skin_statue.h"

#include "battle/commanders/commander.h"
#include "battle/field/goal.h"
#include "foundation/settings/global_setting.h"
#include "foundation/tables/row.h"
#include "foundation/util/lists.h"
#include "units/kinds/base_archer.h"
#include "units/kinds/miner.h"

namespace sf {
namespace {

class GoldenMiner : public SkinStatueBase {
  void UpdateMiner(Miner& miner) const override { miner.UpdateGoldBagSize(stat1); }
};

class GoldenArcher : public SkinStatueBase {
  // This adds to the present range, so it must run once per archer set up; a second call would add
  // the bonus again.
  void UpdateBaseArcher(BaseArcher& archer) const override { archer.attackRange += stat1; }
};

// The only design here that uses both numbers: stat1 is gold for the commander, stat2 goes to the
// goal.
class KingMidas : public SkinStatueBase {
  void UpdatePlayerControl(Commander& player) const override { player.AddGold(stat1); }
  void UpdateEnemyControl(Commander& enemy) const override { enemy.AddGold(stat1); }
  void UpdateGoal(Goal& goal) const override { goal.UpdateGoldBonus(stat2); }
};

class DeathKnight : public SkinStatueBase {
  void UpdatePlayerControl(Commander& player) const override { player.MAX_NUMBER_OF_UNIT += stat1; }
  void UpdateEnemyControl(Commander& enemy) const override { enemy.MAX_NUMBER_OF_UNIT += stat1; }
};

class Shaman : public SkinStatueBase {
  // An endless battle is fought without miners.
  void UpdatePlayerControl(Commander& player) const override {
    if (!GlobalSetting::Instance()->CheckStatus(PLAYER_STATUS::PLAYING_ENDLESS)) player.UpdateStartMiner(stat1);
  }
  // The enemy's side has no such test, so it gets its miners in whatever mode is played.
  void UpdateEnemyControl(Commander& enemy) const override { enemy.UpdateStartMiner(stat1); }
};

// Gives every class a maker of the same signature, so that a constant table can hold them side by
// side.
template <class Skin>
std::unique_ptr<SkinStatueBase> Make() {
  return std::make_unique<Skin>();
}

struct Design {
  std::string_view id;
  std::unique_ptr<SkinStatueBase> (*make)();
  std::string_view skeletonSkin;
};

/// In the order of their texts' numbers.
constexpr Design kDesigns[]{{"1", Make<SkinStatueBase>, "tuong_main0"}, {"2", Make<GoldenMiner>, "Miner"},
                            {"4", Make<GoldenArcher>, "Archer3"},       {"8", Make<KingMidas>, "tuong_main3"},
                            {"9", Make<DeathKnight>, "Spearman5"},      {"10", Make<Shaman>, "Giant5"}};

// Prices and bonuses may be left blank in the table, which means zero. Other text must be a whole
// number.
int IntOrZero(std::string_view cell) { return cell.empty() ? 0 : RequireInt(cell); }

}  // namespace

std::unique_ptr<SkinStatueBase> SkinStatueBase::FromRow(const Row& row) {
  const Design* design = FindBy(kDesigns, &Design::id, row.Text("#"));
  if (!design) return nullptr;

  std::unique_ptr<SkinStatueBase> skin = design->make();
  skin->ID = row.Int("#");
  skin->goldPrice = row.Read("value_0", IntOrZero);
  skin->shardPrice = row.Read("value_1", IntOrZero);
  skin->stat1 = row.Read("value_2", IntOrZero);
  skin->stat2 = row.Read("value_3", IntOrZero);
  // The texts are numbered by place in kDesigns, not by id: id "4" is third, so its name is
  // statue_name_2. Reordering the table or inserting a design before others would shift their
  // texts.
  const std::string number = std::to_string(design - kDesigns);
  skin->statueName = "statue_name_" + number;
  skin->description = "statue_desc_" + number;
  skin->skeletonSkinName = design->skeletonSkin;
  return skin;
}

}  // namespace sf
