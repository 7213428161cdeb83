/*
 * Turns text into Json values and back: ParseJson answers bad input with nothing, while
 * ReadJsonFile throws a FileError that carries the parser's message.
 */
#include "engine/core/json.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace sf {

std::optional<Json> ParseJson(std::string_view text) {
  // Copying and writing a value recurse, so text from outside must not nest without end.
  constexpr int kMaxDepth = 100;
  bool tooDeep = false;
  // Once set, tooDeep stays set, so each later value is discarded as well and the whole result is
  // refused below.
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > kMaxDepth); };
  Json value = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(value));
}

std::string ToJsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ReadJsonFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw FileError(file, "cannot be read");
  try {
    return Json::parse(*text);
  } catch (const Json::exception& error) {
    throw FileError(file, error.what());
  }
}

}  // namespace sf
