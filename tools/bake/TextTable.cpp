/*
 * Splits tab-separated text into a header and rows, and looks cells up by column name. The first
 * line that is neither blank nor a comment becomes the header. Later rows are padded to its width,
 * and value relies on that when it indexes a row by column position.
 */
#include "tools/bake/TextTable.h"

#include "tools/bake/BakeError.h"

#include <sstream>

namespace bake {

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    // The last cell runs to the end of the line, so a trailing tab yields an empty cell.
    cells.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cells;
}

}  // namespace

TextTable TextTable::parse(const std::string& text, const std::string& where) {
  TextTable table;
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto cells = splitTabs(line);
    // splitTabs returns at least one cell, so empty columns mean the header has not been read yet.
    if (table.columns_.empty()) {
      table.columns_ = std::move(cells);
      continue;
    }
    if (cells.size() > table.columns_.size())
      throw BakeError(where + ":" + std::to_string(lineNumber) + ": more cells than columns");
    cells.resize(table.columns_.size());
    table.rows_.push_back(std::move(cells));
  }
  if (table.columns_.empty()) throw BakeError(where + ": no header line");
  return table;
}

std::string TextTable::value(const Row& row, const std::string& column) const {
  // If two columns share a name, the first one wins.
  for (size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i] == column) return row[i];
  return {};
}

}  // namespace bake
