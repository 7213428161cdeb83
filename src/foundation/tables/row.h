#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/format.h"

namespace sf {

/// Text that is not what its reader expects.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// All throw a ParseError at anything but a number.
int RequireInt(std::string_view text);
float RequireFloat(std::string_view text);
/// For amounts of money, which a float would not keep as written.
double RequireDouble(std::string_view text);

/// What `parse` makes of each piece of a list. Empty text is one empty piece.
template <class Parse>
auto ParseList(std::string_view text, Parse parse, char separator = ',') {
  std::vector<std::invoke_result_t<Parse, std::string_view>> list;
  for (const std::string& piece : Split(text, separator)) list.push_back(parse(piece));
  return list;
}

/// One row of a table: cell texts by column name. A missing column or a bad cell throws a ParseError that names it.
class Row {
 public:
  using Cell = std::pair<std::string, std::string>;

  Row() = default;
  Row(std::initializer_list<Cell> cells) : cells_(cells) {}

  /// Of two cells in one column, the first is kept.
  void Add(std::string column, std::string text);
  const std::vector<Cell>& Cells() const { return cells_; }

  const std::string& Text(std::string_view column) const;
  int Int(std::string_view column) const { return Read(column, RequireInt); }
  float Float(std::string_view column) const { return Read(column, RequireFloat); }
  double Double(std::string_view column) const { return Read(column, RequireDouble); }

  /// What `parse` makes of a cell's text.
  template <class Parse>
  std::invoke_result_t<Parse, std::string_view> Read(std::string_view column, Parse parse) const {
    const std::string& text = Text(column);
    try {
      return parse(text);
    } catch (const ParseError& error) {
      Fail(column, error.what());
    }
  }

  /// What `parse` makes of each comma-separated piece of a cell.
  template <class Parse>
  auto List(std::string_view column, Parse parse) const {
    return Read(column, [&](std::string_view text) { return ParseList(text, parse); });
  }

 private:
  [[noreturn]] static void Fail(std::string_view column, std::string_view problem);

  std::vector<Cell> cells_;
};

}  // namespace sf
