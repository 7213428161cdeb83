/*
 * A fixed array indexed by a unit type's integer value, so a lookup needs neither search nor
 * allocation.
 */
#pragma once

#include <array>

#include "foundation/types/unit_types.h"

namespace sf {

/// One value for each kind of unit.
template <class T>
class PerUnitType {
 public:
  constexpr PerUnitType() = default;
  constexpr explicit PerUnitType(T all) { values_.fill(all); }

  // Nothing checks the range: the type's integer must be below kEnumCount.
  constexpr T& operator[](UnitType type) { return values_[ToInt(type)]; }
  constexpr const T& operator[](UnitType type) const { return values_[ToInt(type)]; }

 private:
  std::array<T, kEnumCount<UnitType>> values_{};
};

}  // namespace sf
