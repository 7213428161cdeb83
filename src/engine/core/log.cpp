/*
 * Sends log lines to stderr through one shared logger, and remembers what was reported missing so
 * that a repeat stays silent.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/engine.h"

namespace sf {
namespace {

struct MissingList {
  std::set<std::string> things;
};

spdlog::logger& Logger() {
  static spdlog::logger logger("statuefall", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  return logger;
}

spdlog::level::level_enum ToSpdlog(Log::Level level) {
  // Indexed by the value of Level, so the order must match the enum: Level::Error is 2 and picks
  // err.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void Log::Write(Level level, std::string_view line) { Logger().log(ToSpdlog(level), line); }
void Log::SetLevel(Level level) { Logger().set_level(ToSpdlog(level)); }

void ReportMissing(std::string_view kind, std::string_view name) {
  // A repeated insert returns the entry already there with isNew false, which skips the log line.
  const auto [thing, isNew] = Service<MissingList>().things.insert(fmt::format("{} \"{}\"", kind, name));
  if (isNew) Log::Error("Missing {}", *thing);
}

const std::set<std::string>& MissingThings() { return Service<MissingList>().things; }

}  // namespace sf
