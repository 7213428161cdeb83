#include "battle/director/unit_manager.h"

#include "battle/director/game_event_manager.h"
#include "battle/field/goal.h"

namespace sf {
namespace {

/// The shares of the statue's health at which the fourth and the fifth archer come out.
constexpr std::array kReserveArcherShares{0.9f, 0.7f};
constexpr size_t kStandingArchers = 3;

}  // namespace

UnitManager::UnitManager(bool isEnemySide)
    : Node(isEnemySide ? "Enemy" : "Player"), isEnemy(isEnemySide), formation(isEnemySide), containers_(Add("OTHER")) {
  for (UnitType type : AllOf<UnitType>()) {
    if (type >= UnitType::BASE_ARCHER && type <= UnitType::MINION) containers_[type] = Add(std::string(NameOf(type)));
  }
}

// The side hears the call once for all its units, so that a unit that joins costs no walk along a list of everyone
// who ever joined.
void UnitManager::Awake() {
  if (!isEnemy) BattleEvents().EvtCallReinforce.Connect(this, &UnitManager::PassOnCallReinforce);
}

void UnitManager::Update() { formation.FollowOrder(commander->globalOrder); }

void UnitManager::PassOnCallReinforce() {
  for (UnitBase* unit : units) unit->HandleCallReinforce();
  for (UnitBase* archer : baseArchers) archer->HandleCallReinforce();
}

std::vector<UnitBase*> UnitManager::UnitsOf(UnitType type) const {
  std::vector<UnitBase*> found;
  std::ranges::copy_if(units, std::back_inserter(found), [type](const UnitBase* unit) { return unit->type == type; });
  return found;
}

UnitBase* UnitManager::FirstOf(UnitType type) const {
  const auto first = std::ranges::find(units, type, &UnitBase::type);
  return first != units.end() ? *first : nullptr;
}

void UnitManager::RemoveUnit(UnitBase& unit) {
  std::erase(units, &unit);
  formation.RemoveUnit(unit);
}

void UnitManager::SetstateUnit(UnitType type, UnitState state) {
  for (UnitBase* unit : units) {
    if (unit->type == type && unit->IsStanding()) unit->state = state;
  }
  engaged[type] = state == UnitState::INTERCEPT;
}

void UnitManager::PostBaseArchers() {
  if (!goal) return;
  const float share = goal->health / goal->healthMax;
  for (size_t i = kStandingArchers; i < baseArchers.size(); ++i) {
    baseArchers[i]->SetActive(share <= kReserveArcherShares.at(i - kStandingArchers));
  }
}

}  // namespace sf
