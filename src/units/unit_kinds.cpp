/*
 * Turns a unit type into a pooled object of the matching class, placed under the given parent.
 */
#include "units/unit_kinds.h"

#include "engine/core/pool.h"
#include "units/kinds/archer.h"
#include "units/kinds/base_archer.h"
#include "units/kinds/boss_archer.h"
#include "units/kinds/boss_swordman.h"
#include "units/kinds/giant.h"
#include "units/kinds/mage.h"
#include "units/kinds/miner.h"
#include "units/kinds/minion.h"
#include "units/kinds/spearman.h"
#include "units/kinds/swordman.h"

namespace sf {

// Spawn needs the class at compile time, hence one case for each kind; a new kind must be added
// here before it can be taken. All start at the same default place, so positioning is left to the
// caller.
UnitBase* TakeUnit(UnitType type, Node* parent) {
  switch (type) {
    case UnitType::BASE_ARCHER: return Spawn<BaseArcher>(Vec2(), parent);
    case UnitType::MINER: return Spawn<Miner>(Vec2(), parent);
    case UnitType::SWORD: return Spawn<Swordman>(Vec2(), parent);
    case UnitType::ARCHER: return Spawn<Archer>(Vec2(), parent);
    case UnitType::SPEAR: return Spawn<Spearman>(Vec2(), parent);
    case UnitType::MAGE: return Spawn<Mage>(Vec2(), parent);
    case UnitType::GIANT: return Spawn<Giant>(Vec2(), parent);
    case UnitType::MINION: return Spawn<Minion>(Vec2(), parent);
    case UnitType::BOSS_SWORDMAN: return Spawn<BossSwordman>(Vec2(), parent);
    case UnitType::BOSS_ARCHER: return Spawn<BossArcher>(Vec2(), parent);
    // A type without a class here, such as GOAL, gives null.
    default: return nullptr;
  }
}

}  // namespace sf
