// Rows read straight off the pages of a settings file that SQLite can no
// longer read as a whole (a lost root page, a cut-off file): every table
// leaf page outside the free list, every cell whose record is two texts
// (key, value) and fits on its page. The last resort of a damaged store.
#pragma once

#include <map>
#include <string>

namespace engine {

std::map<std::string, std::string> salvageLeafRows(const std::string& path);

}  // namespace engine
