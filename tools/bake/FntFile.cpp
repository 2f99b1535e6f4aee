/*
 * Reads a font description record by record into metrics, pages and glyphs, and sets text from the
 * result. Each line is split into key=value pairs, from which the record kinds in use take the
 * numbers they require; other records are skipped. Setting a line takes two passes with the same
 * pen movement: one to measure the image, one to draw into it.
 */
#include "tools/bake/FntFile.h"

#include "tools/bake/BakeError.h"

#include <algorithm>
#include <sstream>

namespace bake {

namespace {

// key=value pairs of one record; quoted values may hold blanks.
std::map<std::string, std::string> fields(const std::string& line) {
  std::map<std::string, std::string> out;
  std::istringstream in(line);
  // The first word is the record's kind, which the caller tests on the line itself, so it is read
  // and dropped.
  std::string word;
  in >> word;
  while (in >> word) {
    auto eq = word.find('=');
    if (eq == std::string::npos) continue;
    std::string value = word.substr(eq + 1);
    if (!value.empty() && value.front() == '"') {
      // Reading by words splits quoted values at blanks: "Liberation Sans" arrives as two words
      // and is joined until the closing quote. The size test keeps a lone opening quote from
      // counting as the closing one. A run of blanks comes out as one.
      while (value.size() < 2 || value.back() != '"') {
        std::string more;
        if (!(in >> more)) break;
        value += " " + more;
      }
      value = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string();
    }
    out[word.substr(0, eq)] = value;
  }
  return out;
}

int number(const std::map<std::string, std::string>& f, const char* key, const std::string& where) {
  auto it = f.find(key);
  // std::stoi throws on text without a number and on overflow. The empty handler lets both end in
  // the same error as a missing key.
  try {
    if (it != f.end()) return std::stoi(it->second);
  } catch (const std::exception&) {
  }
  throw BakeError(where + ": a record lacks a number for " + key);
}

}  // namespace

FntFile parseFnt(const std::string& text, const std::string& where) {
  FntFile font;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    auto f = fields(line);
    // The blank after each kind matters: without it "chars count=95" would be taken for a char
    // record and fail for want of an id.
    if (line.rfind("common ", 0) == 0) {
      font.lineHeight = number(f, "lineHeight", where);
      font.base = number(f, "base", where);
    } else if (line.rfind("page ", 0) == 0) {
      font.pages[number(f, "id", where)] = f["file"];
    } else if (line.rfind("char ", 0) == 0) {
      font.glyphs.push_back({static_cast<char32_t>(number(f, "id", where)),
                             {number(f, "x", where), number(f, "y", where), number(f, "width", where),
                              number(f, "height", where)},
                             number(f, "xoffset", where), number(f, "yoffset", where), number(f, "xadvance", where),
                             number(f, "page", where)});
    }
  }
  return font;
}

Image setLine(const FntFile& font, const std::map<int, Image>& pages, const std::u32string& text) {
  std::map<char32_t, const FntGlyph*> byId;
  // The pointers lead into font.glyphs, which must not change while the map is in use; for a
  // repeated id the last glyph wins.
  for (const auto& g : font.glyphs) byId[g.id] = &g;
  int width = 0, left = 0, pen = 0;
  for (char32_t c : text)
    if (auto it = byId.find(c); it != byId.end()) {
      // A negative offset can put ink left of the starting pen, so left is zero or below. One
      // glyph with xoffset -3, width 20 and xadvance 18 gives left -3, width 17 and pen 18: the
      // image is 21 wide, and drawing starts with the pen at 3.
      left = std::min(left, pen + it->second->xoffset);
      width = std::max(width, pen + it->second->xoffset + it->second->rect.width);
      pen += it->second->xadvance;
    }
  Image line(std::max(1, std::max(width, pen) - left), std::max(1, font.lineHeight));
  auto surface = line.surface();
  ContextPtr cr(cairo_create(surface.get()));
  pen = -left;
  for (char32_t c : text) {
    auto it = byId.find(c);
    if (it == byId.end()) continue;
    const FntGlyph& g = *it->second;
    auto page = pages.find(g.page);
    // Glyphs without ink, such as a blank, draw nothing but still move the pen below.
    if (page != pages.end() && g.rect.width > 0) {
      // The glyph is cut out first because painting the page itself would bring its neighbours
      // along.
      Image glyph = page->second.crop(g.rect);
      auto src = glyph.surface();
      cairo_set_source_surface(cr.get(), src.get(), pen + g.xoffset, g.yoffset);
      cairo_paint(cr.get());
    }
    pen += g.xadvance;
  }
  cairo_surface_flush(surface.get());
  return line;
}

}  // namespace bake
