/*
 * Copies the template in one left-to-right pass, replacing each {{column}} with the row's cell;
 * inserted text is not scanned again, so braces inside a cell stay as written.
 */
#include "tools/bake/SvgTemplate.h"

#include "tools/bake/BakeError.h"

#include <algorithm>

namespace bake {

std::string fillTemplate(const std::string& svgTemplate, const TextTable& table,
                         const TextTable::Row& row, const std::string& where) {
  std::string out;
  out.reserve(svgTemplate.size());
  size_t at = 0;
  while (true) {
    size_t open = svgTemplate.find("{{", at);
    // When no placeholder is left, `open` is npos and append clamps the count, so this copies the
    // whole tail.
    out.append(svgTemplate, at, open - at);
    if (open == std::string::npos) break;
    size_t close = svgTemplate.find("}}", open);
    if (close == std::string::npos) throw BakeError(where + ": unclosed {{ in the template");
    // The name is taken exactly, spaces included.
    std::string column = svgTemplate.substr(open + 2, close - open - 2);
    const auto& columns = table.columns();
    if (std::find(columns.begin(), columns.end(), column) == columns.end())
      throw BakeError(where + ": the template uses {{" + column + "}}, the table has no such column");
    out += table.value(row, column);
    at = close + 2;
  }
  return out;
}

}  // namespace bake
