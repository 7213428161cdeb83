/*
 * Finds and reads the files that ship with the game. Paths are resolved against one resource
 * folder, and what is absent gives an empty result instead of an exception.
 */
#include "engine/core/files.h"

#include <SDL.h>

#include <fstream>
#include <sstream>

namespace sf {
namespace {

/// Beside the program as it is built, or in the shared folder of an installed one.
std::filesystem::path ResourceFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> program(SDL_GetBasePath(), SDL_free);
  const std::filesystem::path folder = program ? program.get() : ".";
  std::error_code absent;
  if (std::filesystem::is_directory(folder / "data", absent)) return folder;
  return (folder / RESOURCES_FROM_PROGRAM).lexically_normal();
}

}  // namespace

std::filesystem::path ResourcePath(const std::filesystem::path& relative) {
  // Looked up on the first call and kept for the life of the program.
  static const std::filesystem::path folder = ResourceFolder();
  return folder / relative;
}

std::vector<std::string> ListResources(const std::filesystem::path& folder, std::string_view extension) {
  const std::filesystem::path root = ResourcePath(folder);
  std::vector<std::string> names;
  std::error_code absent;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, absent)) {
    if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
    // Forward slashes give the same names on each platform: "ui/Button.svg" becomes "ui/Button".
    // They are sorted below because a directory has no fixed order.
    names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
  }
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code absent;
  // Some systems let a folder be opened like a file. An empty file, by contrast, gives an empty
  // string.
  if (std::filesystem::is_directory(file, absent)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

}  // namespace sf
