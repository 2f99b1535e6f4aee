// A bitmap font recipe (assets/fonts/*.font): which Debian font file, the
// pixel size, the fill (flat or a vertical gradient), the ink outline, the
// drop shadow, the characters to include and any drawn with another's glyph.
#pragma once

#include "tools/bake/Colour.h"

#include <map>
#include <string>
#include <vector>

namespace bake {

struct FontRecipe {
  std::string source;
  int size = 48;
  Colour fillTop{1, 1, 1, 1}, fillBottom{1, 1, 1, 1};
  Colour outline{0, 0, 0, 0};
  int outlineWidth = 0;
  Colour shadow{0, 0, 0, 0};
  int shadowDx = 0, shadowDy = 0;
  std::vector<char32_t> chars;  // distinct, in the order first written
  // Characters drawn with another character's glyph of the source font
  // ("draw : as ." puts the font's decimal point where the text has a colon).
  std::map<char32_t, char32_t> drawnAs;
};

FontRecipe parseFontRecipe(const std::string& text, const std::string& where);

}  // namespace bake
