#pragma once

#include "engine/ui/picture.h"
#include "foundation/types/unit_types.h"

namespace sf {

enum class TypeAvatar { Enemy, Player };

/// A unit at rest in one skin, in its side's colour and facing the other side. It stands on its parent's bottom edge.
class Avatar : public Figure {
 public:
  Avatar(UnitType unitType, UnitSkin unitSkin, TypeAvatar typeAvatar, float pixelsPerUnit);
};

}  // namespace sf
