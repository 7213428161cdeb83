#pragma once

#include <optional>

#include "engine/platform/database.h"

namespace sf {

/// A file in the services' folder, which several devices may share, or in this device's own. Empty if the engine has
/// no such folder: the stand-ins then keep their data in memory.
std::filesystem::path CloudFile(std::string_view name);
std::filesystem::path DeviceFile(std::string_view name);

/// A stand-in's database. It is opened at its first use, so that a bad file fails requests rather than the launch.
class LazyDatabase {
 public:
  /// Each of `tables` is what follows CREATE TABLE.
  LazyDatabase(std::filesystem::path file, std::vector<std::string> tables)
      : file_(std::move(file)), tables_(std::move(tables)) {}

  Database* operator->();

 private:
  std::filesystem::path file_;
  std::vector<std::string> tables_;
  std::optional<Database> database_;
};

/// A cell's value; empty or 0 if it is of another kind.
std::string TextOf(const Database::Value& cell);
int64_t NumberOf(const Database::Value& cell);

}  // namespace sf
