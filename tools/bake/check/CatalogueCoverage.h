// Which catalogue rows have no baked file yet: the list the art still owes.
#pragma once

#include "tools/bake/Catalogue.h"

#include <filesystem>
#include <string>
#include <vector>

namespace check {

struct MissingRow {
  const bake::CatalogueRow* row;
  std::string file;  // the first expected file that is absent
};

// Files each row needs: images at the root, langimages and data files in
// every language folder, sheets as plist plus the texture(s) the row names
// (at the root or in every language folder), bitmap fonts as their .fnt.
std::vector<MissingRow> missingRows(const bake::Catalogue& catalogue, const std::filesystem::path& baked);

}  // namespace check
