#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace sf {

/// Hands a file's JSON to `read`. Whatever that finds wrong with it becomes a FileError that names the file.
template <class Reader>
auto ReadAssetJson(const std::filesystem::path& file, Reader read) {
  const Json json = ReadJsonFile(file);
  if (!json.is_object()) throw FileError(file, "not a JSON object");
  try {
    return read(json);
  } catch (const Json::exception& error) {
    throw FileError(file, error.what());
  } catch (const std::invalid_argument& error) {
    throw FileError(file, error.what());
  }
}

/// A member that may be left out; it then reads as null, which is an empty list.
inline const Json& Member(const Json& object, const char* key) {
  static const Json kNull;
  const auto found = object.find(key);
  return found != object.end() ? *found : kNull;
}

inline Color ReadColor(const Json& text) {
  if (text.is_null()) return kWhite;
  const std::optional<Color> color = Color::Parse(text.get<std::string>());
  if (!color) throw std::invalid_argument(text.dump() + " is no colour");
  return *color;
}

}  // namespace sf
