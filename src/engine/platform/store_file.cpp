#include "engine/platform/store_file.h"

#include <sys/file.h>

#include <cstring>

#include "engine/core/log.h"

namespace sf {
namespace {

namespace fs = std::filesystem;

/// A database is its file and the ones that SQLite keeps beside it.
constexpr const char* kFileEndings[] = {"-wal", "-shm", "-journal", ""};

fs::path WithEnding(fs::path file, std::string_view ending) { return file += ending; }

Database::Value ToColumn(const Store::Value& value) {
  return std::visit([](const auto& held) { return Database::Value(held); }, value);
}

Store::Value FromColumn(const Database::Value& value) {
  if (const auto* whole = std::get_if<int64_t>(&value)) return static_cast<int>(*whole);
  if (const auto* real = std::get_if<double>(&value)) return static_cast<float>(*real);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return NAN;  // which SQLite keeps as NULL
}

void Put(Database& database, const std::string& key, const Store::Value& value) {
  database.Run("INSERT OR REPLACE INTO prefs VALUES (?, ?)", {key, ToColumn(value)});
}

/// Nothing if the file is absent or damaged.
std::optional<Store::Values> ReadVerified(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  try {
    Database database(file);
    if (database.Run("PRAGMA integrity_check") != std::vector<Database::Row>{{"ok"}}) return std::nullopt;
    Store::Values values;
    for (const Database::Row& row : database.Run("SELECT key, value FROM prefs")) {
      const auto* key = std::get_if<std::string>(&row[0]);
      if (!key) return std::nullopt;
      values[*key] = FromColumn(row[1]);
    }
    return values;
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    return std::nullopt;
  }
}

/// The file appears whole and verified or not at all, so one that is empty or lacks its table has been damaged.
void WriteVerified(const fs::path& file, const Store::Values& values) {
  const fs::path draft = WithEnding(file, ".new");
  for (const char* ending : kFileEndings) fs::remove(WithEnding(draft, ending));
  {
    Database database(draft);
    database.Transact([&] {
      database.Run("CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
      for (const auto& [key, value] : values) Put(database, key, value);
    });
  }
  if (!ReadVerified(draft)) throw std::runtime_error("what was written cannot be read back");
  fs::rename(draft, file);
}

/// Moves what there is of a database to a name that nothing has yet.
void SetAside(const fs::path& file) {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = WithEnding(file, fmt::format(".damaged-{}", number));
  }
  if (fs::exists(file)) Log::Warning("{} is damaged; it is kept as {}", file.string(), aside.filename().string());
  for (const char* ending : kFileEndings) {
    if (fs::exists(WithEnding(file, ending))) fs::rename(WithEnding(file, ending), WithEnding(aside, ending));
  }
}

}  // namespace

StoreFile::StoreFile(fs::path folder, Store::Values& values) : folder_(std::move(folder)) {
  try {
    Lock();
    values = Open();
  } catch (const std::runtime_error& error) {
    Fail("opened", error.what());
  }
}

// The system lifts the lock when the process ends, however it ends.
void StoreFile::Lock() {
  fs::create_directories(folder_);
  lock_.reset(std::fopen((folder_ / "save.lock").c_str(), "ae"));
  if (lock_ && flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) == 0) return;
  throw std::runtime_error(errno == EWOULDBLOCK ? "the game is already running" : std::strerror(errno));
}

Store::Values StoreFile::Open() {
  const fs::path file = folder_ / "save.db";
  const fs::path spare = folder_ / "save.spare.db";
  std::optional<Store::Values> values = ReadVerified(file);
  if (!values) {
    SetAside(file);
    values = ReadVerified(spare);
    if (!values) SetAside(spare);
    WriteVerified(file, values ? *values : values.emplace());
  }
  WriteVerified(spare, *values);

  database_.emplace(file);
  database_->Run("PRAGMA journal_mode = WAL");
  // A commit does not wait for the disk. It survives a kill; a power cut may undo the last few, but never splits one.
  database_->Run("PRAGMA synchronous = NORMAL");
  return *values;
}

void StoreFile::Save(const std::set<std::string>& keys, const Store::Values& values) {
  try {
    database_->Transact([&] {
      for (const std::string& key : keys) {
        if (const auto found = values.find(key); found != values.end()) {
          Put(*database_, key, found->second);
        } else {
          database_->Run("DELETE FROM prefs WHERE key = ?", {key});
        }
      }
    });
  } catch (const DatabaseError& error) {
    Fail("written", error.what());
  }
}

void StoreFile::Fail(std::string_view verb, std::string_view reason) const {
  throw StoreError(fmt::format("Your saved game cannot be {}: {}.\nIt is kept in {}", verb, reason, folder_.string()));
}

}  // namespace sf
