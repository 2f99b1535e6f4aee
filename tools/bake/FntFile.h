// Reads a text `.fnt` bitmap font (docs/formats.md) back: line metrics, page
// file names and every glyph's rectangle and placement. Used to check baked
// fonts and to set sample lines on the contact sheet.
#pragma once

#include "tools/bake/Image.h"

#include <map>
#include <string>
#include <vector>

namespace bake {

struct FntGlyph {
  char32_t id = 0;
  PixelRect rect;
  int xoffset = 0, yoffset = 0, xadvance = 0, page = 0;
};

struct FntFile {
  int lineHeight = 0, base = 0;
  std::map<int, std::string> pages;  // id -> file name
  std::vector<FntGlyph> glyphs;      // in file order
};

// Throws BakeError naming `where` for a record with a missing or bad number.
FntFile parseFnt(const std::string& text, const std::string& where);

// Sets `text` with the font's own advances and offsets on a transparent line
// (characters the font lacks are skipped). `pages` are indexed by page id.
Image setLine(const FntFile& font, const std::map<int, Image>& pages, const std::u32string& text);

}  // namespace bake
