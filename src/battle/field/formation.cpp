#include "battle/field/formation.h"

#include "battle/unit/unit_base.h"

namespace sf {
namespace {

constexpr float ATTACK_X = 16;
constexpr float DEFEND_X = 11.5f;
constexpr float SPACING_X = 0.7f;
constexpr float SPACING_Z = 1;
/// Each row stands this much ahead of the one before it, so that nobody is wholly hidden.
constexpr float OFFSET_X = 0.1f;

/// The order in which a column fills: from the middle outwards.
constexpr std::array kRows{2, 1, 3, 0, 4};
constexpr int COLUMN_NUMBER = kRows.size();
constexpr int kGroups = 5;

/// From 0, the front, to the back; none for what does not fight in ranks.
std::optional<int> GroupOf(UnitType type) {
  using enum UnitType;
  switch (type) {
    case GIANT:
    case BOSS_GIANT: return 0;
    case SPEAR:
    case BOSS_SPEARMAN: return 1;
    case SWORD:
    case MINION:
    case BOSS_SWORDMAN: return 2;
    case MAGE:
    case BOSS_MAGE: return 3;
    case ARCHER:
    case BOSS_ARCHER: return 4;
    default: return std::nullopt;
  }
}

/// The x at which one of the player's kinds stands when its order is not the army's. The three ways forward and back
/// are not each other's inverses: a kind sent ahead alone stands closer to the enemy's statue than the army would.
float DetachedX(float slotX, bool ranksAreForward, GlobalOrder armyOrder, GlobalOrder kindOrder) {
  if (kindOrder == GlobalOrder::DEFEND) return ranksAreForward ? slotX - (ATTACK_X + DEFEND_X) : slotX;
  if (armyOrder == GlobalOrder::DEFEND) return 5.5f - slotX;
  return ranksAreForward ? slotX : slotX + 35.5f;
}

}  // namespace

Formation::Formation(bool isEnemy) : isEnemy_(isEnemy) { FollowOrder(GlobalOrder::DEFEND); }

void Formation::FollowOrder(GlobalOrder order) {
  if (order == GlobalOrder::ATTACK) anchorX_ = Field::OwnHalf(!isEnemy_, ATTACK_X);
  if (order == GlobalOrder::DEFEND) anchorX_ = Field::OwnHalf(isEnemy_, DEFEND_X);
}

void Formation::AddUnit(UnitBase& unit) {
  if (!GroupOf(unit.type)) return;
  unitList_.push_back(&unit);
  isLaidOut_ = false;
}

void Formation::RemoveUnit(UnitBase& unit) {
  if (std::erase(unitList_, &unit) > 0) isLaidOut_ = false;
}

void Formation::LayOut() {
  isLaidOut_ = true;
  std::array<int, kGroups> members{};
  for (const UnitBase* unit : unitList_) ++members[*GroupOf(unit->type)];

  // Each group begins a column of its own.
  std::array<int, kGroups> nextPlace{};
  for (int group = 1; group < kGroups; ++group) {
    const int columnsAhead = (members[group - 1] + COLUMN_NUMBER - 1) / COLUMN_NUMBER;
    nextPlace[group] = nextPlace[group - 1] + columnsAhead * COLUMN_NUMBER;
  }
  for (UnitBase* unit : unitList_) {
    const int place = nextPlace[*GroupOf(unit->type)]++;
    unit->formationSlot = {place / COLUMN_NUMBER, kRows[place % COLUMN_NUMBER]};
  }
}

FieldPoint Formation::GetPositionInFormation(const UnitBase& unit) {
  if (!isLaidOut_) LayOut();
  const auto [column, row] = unit.formationSlot;
  return {anchorX_ + Field::OwnHalf(isEnemy_, SPACING_X * column - OFFSET_X * row),
          Field::kMiddleZ + SPACING_Z * (row - kRows.front())};
}

FieldPoint Formation::GetPositionUnderOrders(const UnitBase& unit, GlobalOrder armyOrder, GlobalOrder kindOrder) {
  FieldPoint point = GetPositionInFormation(unit);
  if (kindOrder == armyOrder || kindOrder == GlobalOrder::RETREAT) return point;
  if (!isEnemy_) {
    point.x = DetachedX(point.x, anchorX_ > 0, armyOrder, kindOrder);
  } else if (armyOrder != GlobalOrder::RETREAT) {
    point.x = -point.x;
  }
  return point;
}

}  // namespace sf
