#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace sf {

/// Members keep their order. Source files that look inside one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Nothing if the text is not JSON.
std::optional<Json> ParseJson(std::string_view text);
/// Compact text. Invalid UTF-8 is replaced, never an error.
std::string ToJsonText(const Json& value);
/// Throws a FileError if the file is absent or malformed.
Json ReadJsonFile(const std::filesystem::path& file);

}  // namespace sf
