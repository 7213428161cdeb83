#pragma once

#include <functional>
#include <string>
#include <variant>

namespace sf {

/// What an outside service answers: a value, or why there is none.
template <class T = std::monostate>
struct Reply {
  T value{};
  /// Empty on success.
  std::string error;

  bool Ok() const { return error.empty(); }
};

/// Called once, on the main thread, in a later frame, whatever the time scale. Wrap it in Guarded if it touches a node.
template <class T = std::monostate>
using OnReply = std::function<void(const Reply<T>&)>;

}  // namespace sf
