#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace sf::playtest {

/// The game did not do what it should: exit code 1.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The command line or the script makes no sense: exit code 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> pattern, Args&&... args) {
  throw Failure(fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace sf::playtest
