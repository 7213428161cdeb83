#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace sf {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool fileIsDamaged) : std::runtime_error(message), damaged(fileIsDamaged) {}

  /// The file's contents are at fault; not the disk, the rights or another user of it.
  bool damaged;
};

/// An open SQLite file. Every failure throws a DatabaseError.
class Database {
 public:
  /// The first kind is NULL.
  using Value = std::variant<std::monostate, int64_t, double, std::string>;
  using Row = std::vector<Value>;

  /// Makes the file if it is absent. An empty path is a database in memory. A file that another process is writing is
  /// waited for, a few seconds at most.
  explicit Database(const std::filesystem::path& file);

  /// Runs one statement, with `values` in the places of its question marks, and gives all its rows.
  std::vector<Row> Run(std::string_view statement, const Row& values = {});
  /// Everything that `changes` runs is written together, or not at all if it throws.
  void Transact(const std::function<void()>& changes);

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace sf
