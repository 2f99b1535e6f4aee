// A tab-separated table with a header line naming the columns; lines starting
// with '#' and blank lines are skipped. Used for the catalogue and frame tables.
#pragma once

#include <string>
#include <vector>

namespace bake {

class TextTable {
public:
  using Row = std::vector<std::string>;

  // `where` names the source in error messages (a row wider than the header
  // is an error; a narrower one reads its missing cells as empty).
  static TextTable parse(const std::string& text, const std::string& where);

  const std::vector<std::string>& columns() const { return columns_; }
  const std::vector<Row>& rows() const { return rows_; }
  // The cell of `row` under `column`, or "" when the table has no such column.
  std::string value(const Row& row, const std::string& column) const;

private:
  std::vector<std::string> columns_;
  std::vector<Row> rows_;
};

}  // namespace bake
