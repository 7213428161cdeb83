#pragma once

#include "foundation/types/unit_types.h"

namespace sf {

class Node;
class UnitBase;

/// A unit of that kind from the pool, ready for its Spawn; null for a type that has no kind.
UnitBase* TakeUnit(UnitType type, Node* parent);

}  // namespace sf
