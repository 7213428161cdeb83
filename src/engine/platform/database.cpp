/*
 * Runs SQL over one SQLite connection and turns failing result codes into exceptions. Run prepares
 * a statement, binds its values, and copies out the rows as it steps; Transact puts such calls
 * between BEGIN and COMMIT on the same connection, so it cannot be nested.
 */
#include "engine/platform/database.h"

#include <sqlite3.h>

namespace sf {
namespace {

constexpr int kBusyMilliseconds = 3000;

int Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
  if (const auto* whole = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, place, *whole);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, place, *real);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the value must
    // outlive the statement. In Run it does.
    return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, place);
}

Database::Value Column(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
  }
  // The length comes from SQLite, so zero bytes inside the text survive. An empty blob gives a
  // null pointer and length 0, hence an empty string.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
  // Taken over before the check, because a failed open can still leave a connection that must be
  // closed and that holds the error message.
  connection_.reset(connection);
  Check(result);
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
}

std::vector<Database::Row> Database::Run(std::string_view statement, const Row& values) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), statement.data(), std::ssize(statement), &prepared, nullptr));
  // Set up before the first bind, so that a throwing Check still finalizes the statement.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
  // SQLite counts parameters from 1, but columns from 0.
  for (int i = 0; i < std::ssize(values); ++i) Check(Bind(prepared, i + 1, values[i]));

  std::vector<Row> rows;
  int result;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(prepared); ++i) row.push_back(Column(prepared, i));
  }
  Check(result);
  return rows;
}

void Database::Transact(const std::function<void()>& changes) {
  // IMMEDIATE takes the write lock now, so waiting for another writer happens before any change is
  // made. It stands outside the try, as a failure here leaves nothing to roll back.
  Run("BEGIN IMMEDIATE");
  try {
    changes();
    Run("COMMIT");
  } catch (...) {
    // Called directly and its result ignored, so that a failing rollback cannot replace the error
    // being rethrown.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  // The plain error is what a missing table or column gives.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(connection_.get()), damaged);
}

}  // namespace sf
