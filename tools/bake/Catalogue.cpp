/*
 * Reads the catalogue table into rows kept in file order and indexes the sheet rows by name, so
 * that a sheet is found without going through the other kinds.
 */
#include "tools/bake/Catalogue.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/TextTable.h"

namespace bake {

Catalogue Catalogue::parse(const std::string& tsv) {
  Catalogue catalogue;
  auto table = TextTable::parse(tsv, "catalogue");
  for (const auto& row : table.rows()) {
    CatalogueRow r{table.value(row, "kind"), table.value(row, "name"),
                   table.value(row, "sheet_texture"), table.value(row, "frame_scheme"),
                   table.value(row, "frames")};
    // The row's index is taken before push_back and so equals its position afterwards. Of two
    // sheet rows with one name the later wins here, while rows() keeps both.
    if (r.kind == "sheet") catalogue.sheets_[r.name] = catalogue.rows_.size();
    catalogue.rows_.push_back(std::move(r));
  }
  return catalogue;
}

Catalogue Catalogue::load(const std::string& path) { return parse(readText(path)); }

// The pointer goes into rows_ and holds only as long as this Catalogue does.
const CatalogueRow* Catalogue::sheet(const std::string& name) const {
  auto it = sheets_.find(name);
  return it == sheets_.end() ? nullptr : &rows_[it->second];
}

}  // namespace bake
