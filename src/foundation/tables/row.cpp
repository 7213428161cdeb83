/*
 * Looks up a row's cells by column name and turns their text into numbers, throwing instead of
 * falling back to a default.
 */
#include "foundation/tables/row.h"

#include "foundation/util/lists.h"

namespace sf {

int RequireInt(std::string_view text) {
  if (const auto number = ParseInt(text)) return *number;
  // Row::Read catches this and puts the column in front, as in: column "Price": "abc" is not a
  // whole number.
  throw ParseError(Format("\"{0}\" is not a whole number", text));
}

float RequireFloat(std::string_view text) {
  if (const auto number = ParseFloat(text)) return *number;
  throw ParseError(Format("\"{0}\" is not a number", text));
}

double RequireDouble(std::string_view text) {
  if (const auto number = ParseDouble(text)) return *number;
  throw ParseError(Format("\"{0}\" is not a number", text));
}

void Row::Add(std::string column, std::string text) {
  if (!FindBy(cells_, &Cell::first, column)) cells_.emplace_back(std::move(column), std::move(text));
}

const std::string& Row::Text(std::string_view column) const {
  if (const Cell* cell = FindBy(cells_, &Cell::first, column)) return cell->second;
  // Fail never returns, so no value is needed after it.
  Fail(column, "missing");
}

void Row::Fail(std::string_view column, std::string_view problem) {
  throw ParseError(Format("column \"{0}\": {1}", column, problem));
}

}  // namespace sf
