#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sf {

/// A file that cannot be used. The message starts with the file's name.
struct FileError : std::runtime_error {
  FileError(const std::filesystem::path& file, const std::string& problem)
      : std::runtime_error(file.string() + ": " + problem) {}
};

/// Where a file that ships with the game lies: `ResourcePath("data/Levels.txt")`.
std::filesystem::path ResourcePath(const std::filesystem::path& relative);
/// The files with an extension (".svg") below a shipped folder, relative to it, without the extension, sorted.
std::vector<std::string> ListResources(const std::filesystem::path& folder, std::string_view extension);

/// All the bytes of a file; nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace sf
