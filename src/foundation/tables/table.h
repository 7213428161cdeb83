#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/tables/row.h"

namespace sf {

using RowReader = std::function<void(const Row&)>;

/// The rows of a table's text: a JSON array of objects whose members are text. Throws a ParseError at anything else.
std::vector<Row> ParseRows(std::string_view json);
/// The text that ParseRows reads back, one row a line.
std::string RowsToText(const std::vector<Row>& rows);
/// Hands `read` each row in order. A ParseError stops it, and is passed on with the row's number.
void ReadRows(const std::vector<Row>& rows, const RowReader& read);

/// Hands `read` each row of data/<file> in order. A bad row is reported by file, row and column, and ends the table:
/// the game goes on with the rows before it. If the file is absent or blank, a developer's build fetches it from the
/// design sheet for the next launch, after every row has passed `check`.
void ForEachRow(const std::string& file, const RowReader& read, RowReader check);

/// The record that `make` builds from each row of data/<file>; see ForEachRow.
template <class Make>
auto LoadTable(const std::string& file, Make make) {
  std::vector<std::invoke_result_t<Make, const Row&>> records;
  ForEachRow(
      file, [&](const Row& row) { records.push_back(make(row)); }, make);
  return records;
}

/// The same, for a record that is constructed from a Row.
template <class Record>
std::vector<Record> LoadTable(const std::string& file) {
  return LoadTable(file, [](const Row& row) { return Record(row); });
}

}  // namespace sf
