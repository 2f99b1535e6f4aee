// Rasterises a font recipe with FreeType into one page image and the text
// `.fnt` that maps each character to its glyph (docs/formats.md).
#pragma once

#include "tools/bake/FontRecipe.h"

#include <filesystem>
#include <string>

namespace bake {

// Writes `<name>.fnt` and `<name>.png` into `outDir`.
void bakeFont(const FontRecipe& recipe, const std::string& name, const std::filesystem::path& outDir);

}  // namespace bake
