// Parametric art: one SVG template whose {{column}} placeholders are filled
// from one row of a frame table, so frames that differ by a pose, a position
// or a colour share a single drawing.
#pragma once

#include "tools/bake/TextTable.h"

#include <string>

namespace bake {

// Throws BakeError (naming `where`) when the template uses a placeholder the
// table has no column for, or a placeholder is left unclosed.
std::string fillTemplate(const std::string& svgTemplate, const TextTable& table,
                         const TextTable::Row& row, const std::string& where);

}  // namespace bake
