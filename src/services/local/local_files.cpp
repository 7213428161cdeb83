/*
 * Finds files in the two configured folders, creating the folder when needed, and opens databases
 * at their first use.
 */
#include "services/local/local_files.h"

#include "engine/core/engine.h"

namespace sf {
namespace {

std::filesystem::path FileIn(const std::filesystem::path& folder, std::string_view name) {
  if (folder.empty()) return {};
  std::error_code showsWhenTheFileIsOpened;
  std::filesystem::create_directories(folder, showsWhenTheFileIsOpened);
  return folder / name;
}

}  // namespace

std::filesystem::path CloudFile(std::string_view name) { return FileIn(Engine::Current().Config().cloudFolder, name); }
std::filesystem::path DeviceFile(std::string_view name) { return FileIn(Engine::Current().Config().homeFolder, name); }

Database* LazyDatabase::operator->() {
  if (!database_) {
    // Kept local until every statement has run, so that if one throws, database_ stays empty and
    // the next use starts over.
    Database opened(file_);
    // Writes come in the middle of a frame, so they must not wait for the disk.
    opened.Run("PRAGMA journal_mode = WAL");
    // In WAL mode this leaves syncing to the checkpoints instead of every commit; a power cut may
    // lose the latest writes.
    opened.Run("PRAGMA synchronous = NORMAL");
    for (const std::string& table : tables_) opened.Run("CREATE TABLE IF NOT EXISTS " + table);
    database_ = std::move(opened);
  }
  return &*database_;
}

std::string TextOf(const Database::Value& cell) {
  const auto* text = std::get_if<std::string>(&cell);
  return text ? *text : "";
}

int64_t NumberOf(const Database::Value& cell) {
  const auto* number = std::get_if<int64_t>(&cell);
  return number ? *number : 0;
}

}  // namespace sf
