#pragma once

#include <fmt/format.h>

#include <set>
#include <string>

namespace sf {

namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
/// Lines below this level are dropped.
void SetLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Info, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace Log

/// Notes that an image, animation, sound or text that was asked for is absent or unreadable. It is logged once and the
/// game goes on; a playtest fails.
void ReportMissing(std::string_view kind, std::string_view name);
/// Everything reported since launch, as `kind "name"`.
const std::set<std::string>& MissingThings();

}  // namespace sf
