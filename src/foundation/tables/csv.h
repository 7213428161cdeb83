#pragma once

#include <string_view>
#include <vector>

#include "foundation/tables/row.h"

namespace sf {

/// The rows of a spreadsheet's CSV export, keyed by its first line. Quoted cells may hold commas, line feeds and
/// doubled quotes. Every line is a row, an empty one too. Throws a ParseError at a line with more cells than the first.
std::vector<Row> ParseCsv(std::string_view csv);

}  // namespace sf
