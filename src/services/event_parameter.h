#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sf {

/// One named value of an analytics or app event. It may be a name alone.
struct EventParameter {
  std::string name;
  std::variant<std::monostate, std::string, int64_t, double> value;

  bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

}  // namespace sf
