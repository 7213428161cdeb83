/*
 * Parses CSV in two passes: the text is first split into lines of raw cells, then each line after
 * the first is paired with the header's names.
 */
#include "foundation/tables/csv.h"

namespace sf {
namespace {

constexpr std::string_view kTrimChars = "\"\r";

using Line = std::vector<std::string>;

// Strips quotes and carriage returns from both ends only, so the "5\r" that a CRLF line end leaves
// becomes "5".
std::string Trimmed(const std::string& cell) {
  const size_t first = cell.find_first_not_of(kTrimChars);
  return first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(kTrimChars) - first + 1);
}

std::vector<Line> SplitIntoCells(std::string_view csv) {
  // Starting with one line of one empty cell keeps back() valid, and gives even empty text a
  // header line.
  std::vector<Line> lines{{""}};
  bool quoted = false;
  for (size_t i = 0; i < csv.size(); ++i) {
    // Tested before the single quote, so that a doubled one adds a quote character and leaves
    // `quoted` as it was.
    if (csv.substr(i, 2) == "\"\"") {
      lines.back().back() += csv[++i];
    } else if (csv[i] == '"') {
      quoted = !quoted;
    } else if (csv[i] == ',' && !quoted) {
      lines.back().emplace_back();
    } else if (csv[i] == '\n' && !quoted) {
      lines.push_back({""});
    } else {
      lines.back().back() += csv[i];
    }
  }
  return lines;
}

}  // namespace

std::vector<Row> ParseCsv(std::string_view csv) {
  const std::vector<Line> lines = SplitIntoCells(csv);
  const Line& header = lines.front();
  std::vector<Row> rows;
  for (const Line& line : std::span(lines).subspan(1)) {
    Row& row = rows.emplace_back();
    if (line.size() > header.size()) throw ParseError(Format("row {0} has more cells than the header", rows.size()));
    // A line shorter than the header leaves its last columns missing, not empty.
    for (size_t column = 0; column < line.size(); ++column) row.Add(Trimmed(header[column]), Trimmed(line[column]));
  }
  return rows;
}

}  // namespace sf
