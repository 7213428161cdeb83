/*
 * Reads a data table into rows, writes rows back as JSON, and feeds them to a caller's reader.
 * ForEachRow parses the whole text before handing over the first row, and turns a ParseError from
 * either step into a report instead of passing it on.
 */
#include "foundation/tables/table.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "foundation/tables/design_sheet.h"

namespace sf {

std::vector<Row> ParseRows(std::string_view json) {
  const auto table = ParseJson(json);
  if (!table || !table->is_array()) throw ParseError("not a JSON array");
  std::vector<Row> rows;
  for (const Json& object : *table) {
    Row& row = rows.emplace_back();
    for (const auto& [column, cell] : object.items()) {
      // A text cell is stored without its quotes. Another value is stored as its JSON text, so 5
      // becomes "5".
      row.Add(column, cell.is_string() ? cell.get<std::string>() : ToJsonText(cell));
    }
  }
  return rows;
}

std::string RowsToText(const std::vector<Row>& rows) {
  std::string text = "[";
  for (const Row& row : rows) {
    Json object = Json::object();
    for (const auto& [column, cell] : row.Cells()) object[column] = cell;
    // The address test picks out the first row, the one that needs no comma before it.
    text += (&row == rows.data() ? "\n" : ",\n") + ToJsonText(object);
  }
  return text + "\n]\n";
}

void ReadRows(const std::vector<Row>& rows, const RowReader& read) {
  for (size_t i = 0; i < rows.size(); ++i) {
    try {
      read(rows[i]);
    } catch (const ParseError& error) {
      // Rows are numbered from 1 in messages, so index 0 is reported as "row 1".
      throw ParseError(Format("row {0}, {1}", i + 1, error.what()));
    }
  }
}

void ForEachRow(const std::string& file, const RowReader& read, RowReader check) {
  const std::string text = ReadFile(ResourcePath("data") / file).value_or("");
  if (Trim(text).empty()) {
    ReportMissing("table", file);
    return FetchFromDesignSheet(file, std::move(check));
  }
  try {
    const std::vector<Row> rows = ParseRows(text);
    // If row 3 fails here, `read` has already had rows 1 and 2.
    ReadRows(rows, read);
    if (!rows.empty()) Log::Info("Read {} success {}", file, rows.size());
  } catch (const ParseError& error) {
    ReportMissing("table", Format("{0}: {1}", file, error.what()));
  }
}

}  // namespace sf
