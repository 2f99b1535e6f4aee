/*
 * Parses ".fnt" text into a BitmapFont and keeps the fonts loaded by name in one process-wide map.
 * FntParser, a friend of the font, writes straight into its private fields: each line is split
 * into a tag and fields, and the tag picks the handler that stores them. The "common" line has to
 * come before pages and characters, because it sizes the page lists they are checked against.
 * BitmapFont::parse leaves the page textures null; load adds them through the texture cache, and
 * setPageTexture can set them by hand.
 */
#include "engine/render/BitmapFont.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// Far more than any font needs; keeps a damaged file from asking for gigabytes.
constexpr int kMaxPages = 64;
}  // namespace

// Reads one record per line: a tag, then key=value pairs, strings quoted.
class FntParser {
 public:
  explicit FntParser(BitmapFont& font) : font_(font) {}

  bool parse(std::string_view text, std::string& error) {
    int lineNumber = 0;
    while (!text.empty()) {
      const size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      // Without a newline the rest of the text is the last line and the loop ends. A final newline
      // adds no extra line to the count.
      text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
      ++lineNumber;
      if (!parseLine(line)) {
        error = format("line %d: %s", lineNumber, problem_.c_str());
        return false;
      }
    }
    if (!sawCommon_) {
      error = "no \"common\" line";
      return false;
    }
    // Each page promised by "common" needs its own "page" line: with pages=2 and only id=0 given,
    // this reports page 1.
    for (size_t i = 0; i < font_.pageFiles_.size(); ++i) {
      if (font_.pageFiles_[i].empty()) {
        error = format("page %zu has no file", i);
        return false;
      }
    }
    return true;
  }

 private:
  using Fields = std::map<std::string, std::string, std::less<>>;

  bool parseLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Fields fields;
    std::string tag;
    // Splitting comes before the tag is looked at, so broken syntax fails the font even in a
    // record that would be ignored. A blank line gives an empty tag and passes.
    if (!split(line, tag, fields)) return false;
    if (tag == "info") return number(fields, "size", font_.size_, false);
    if (tag == "common") return parseCommon(fields);
    if (tag == "page") return parsePage(fields);
    if (tag == "char") return parseChar(fields);
    if (tag == "kerning") return parseKerning(fields);
    return true;  // "chars", "kernings" and anything newer carry nothing we need
  }

  bool split(std::string_view line, std::string& tag, Fields& fields) {
    size_t i = 0;
    const auto skipSpaces = [&] {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    };
    skipSpaces();
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') tag += line[i++];
    for (skipSpaces(); i < line.size(); skipSpaces()) {
      std::string key;
      while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') key += line[i++];
      // The equals sign must touch its key: "id =5" fails here, as the key ends at the space.
      if (i >= line.size() || line[i] != '=') return fail("\"" + key + "\" has no value");
      ++i;
      std::string value;
      if (i < line.size() && line[i] == '"') {
        // A quoted value may hold spaces and runs to the very next quote; there are no escapes. An
        // unquoted one ends at the first blank.
        const size_t close = line.find('"', i + 1);
        if (close == std::string_view::npos) return fail("unclosed quote after \"" + key + "=\"");
        value = line.substr(i + 1, close - i - 1);
        i = close + 1;
      } else {
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') value += line[i++];
      }
      fields[key] = value;
    }
    return true;
  }

  // Stores a whole-number field into `out`, whatever its type. When an optional field is absent,
  // `out` keeps the default the caller gave it and the result is true; when it is present but
  // malformed, the line still fails.
  template <class T>
  bool number(const Fields& fields, std::string_view key, T& out, bool required = true) {
    const auto it = fields.find(key);
    if (it == fields.end()) return !required || fail(std::string("missing ") + std::string(key));
    long long v = 0;
    const std::string& s = it->second;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole value must be used up, so "12.5" and "12px" are refused. The upper limit is the
    // highest Unicode code point, which lets ids share this reader with sizes and offsets.
    if (ec != std::errc() || end != s.data() + s.size() || v < -1000000 || v > 0x10FFFF) {
      return fail(std::string("bad number for ") + std::string(key) + ": \"" + s + "\"");
    }
    out = static_cast<T>(v);
    return true;
  }

  bool parseCommon(const Fields& f) {
    int pages = 1;
    if (!number(f, "lineHeight", font_.lineHeight_) || !number(f, "base", font_.base_, false) ||
        !number(f, "pages", pages, false)) {
      return false;
    }
    // Checked before the cast below, which would turn a negative count into a huge one.
    if (pages < 1 || pages > kMaxPages) return fail(format("pages must be 1 to %d", kMaxPages));
    // Both lists get the same length, since load walks them with one index.
    font_.pageFiles_.assign(static_cast<size_t>(pages), "");
    font_.pages_.assign(static_cast<size_t>(pages), nullptr);
    sawCommon_ = true;
    return true;
  }

  bool parsePage(const Fields& f) {
    int id = 0;
    if (!sawCommon_) return fail("page before common");
    if (!number(f, "id", id)) return false;
    if (id < 0 || id >= static_cast<int>(font_.pageFiles_.size())) return fail(format("page id %d out of range", id));
    const auto file = f.find("file");
    if (file == f.end() || file->second.empty()) return fail("page has no file");
    // Page names come from data: they stay beside the font.
    const std::string& name = file->second;
    // The test for ".." is on plain text, so "a..png" is refused as well as "../a.png", while
    // "img/a.png" passes.
    if (name.front() == '/' || name.find("..") != std::string::npos || name.find('\\') != std::string::npos) {
      return fail("page file \"" + name + "\" leaves the font's folder");
    }
    font_.pageFiles_[static_cast<size_t>(id)] = name;
    return true;
  }

  bool parseChar(const Fields& f) {
    if (!sawCommon_) return fail("char before common");
    int id = 0;
    float x = 0, y = 0, w = 0, h = 0;
    BitmapGlyph g;
    if (!number(f, "id", id) || !number(f, "x", x) || !number(f, "y", y) || !number(f, "width", w) ||
        !number(f, "height", h) || !number(f, "xoffset", g.xOffset, false) ||
        !number(f, "yoffset", g.yOffset, false) || !number(f, "xadvance", g.xAdvance, false) ||
        !number(f, "page", g.page, false)) {
      return false;
    }
    // A negative id would wrap to a large code point in the cast below.
    if (id < 0) return fail(format("bad character id %d", id));
    if (w < 0 || h < 0 || x < 0 || y < 0) return fail(format("character %d has a negative rectangle", id));
    // Checked against the count from "common", not against the pages named so far, so characters
    // may come before their "page" line.
    if (g.page < 0 || g.page >= static_cast<int>(font_.pageFiles_.size())) {
      return fail(format("character %d is on missing page %d", id, g.page));
    }
    g.rect = Rect(x, y, w, h);
    // When an id is repeated, the later line wins.
    font_.glyphs_[static_cast<char32_t>(id)] = g;
    return true;
  }

  bool parseKerning(const Fields& f) {
    int first = 0, second = 0;
    float amount = 0;
    if (!number(f, "first", first) || !number(f, "second", second) || !number(f, "amount", amount)) return false;
    font_.kerning_[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] = amount;
    return true;
  }

  // Returns false so that callers can record the reason and give up in one statement.
  bool fail(std::string message) {
    problem_ = std::move(message);
    return false;
  }

  BitmapFont& font_;
  bool sawCommon_ = false;
  std::string problem_;
};

RefPtr<BitmapFont> BitmapFont::parse(std::string_view text, std::string& error) {
  auto font = makeRef<BitmapFont>();
  FntParser parser(*font);
  // On failure the half-filled font is released with `font` and the caller gets only the error.
  if (!parser.parse(text, error)) return nullptr;
  return font;
}

namespace {
std::map<std::string, RefPtr<BitmapFont>>& loadedFonts() {
  static std::map<std::string, RefPtr<BitmapFont>> fonts;
  return fonts;
}
}  // namespace

RefPtr<BitmapFont> BitmapFont::load(const std::string& fntName) {
  auto& loaded = loadedFonts();
  // Only successes are stored, so a name that failed is looked up and read again on the next call.
  if (auto it = loaded.find(fntName); it != loaded.end()) return it->second;
  const std::string path = FileUtils::shared().fullPathForFilename(fntName);
  std::ifstream in(path, std::ios::binary);
  if (path.empty() || !in) {
    log("bitmap font \"%s\" not found", fntName.c_str());
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  RefPtr<BitmapFont> font = parse(text.str(), error);
  if (!font) {
    log("bitmap font \"%s\": %s", fntName.c_str(), error.c_str());
    return nullptr;
  }
  // Keeps the trailing slash: "fonts/ui.fnt" gives "fonts/". With no slash, npos + 1 wraps to 0
  // and the folder is empty.
  const std::string folder = fntName.substr(0, fntName.find_last_of('/') + 1);
  for (size_t i = 0; i < font->pageFiles_.size(); ++i) {
    font->pages_[i] = TextureCache::shared().addImage(folder + font->pageFiles_[i]);
  }
  loaded[fntName] = font;
  return font;
}

// Drops the map's own references; a font still held elsewhere lives on, but the next load of its
// name builds a new object.
void BitmapFont::purgeLoaded() { loadedFonts().clear(); }

const BitmapGlyph* BitmapFont::glyph(char32_t codePoint) const {
  const auto it = glyphs_.find(codePoint);
  return it == glyphs_.end() ? nullptr : &it->second;
}

// The order of the pair matters: an entry for "AV" says nothing about "VA". Pairs without an entry
// give 0.
float BitmapFont::kerning(char32_t first, char32_t second) const {
  const auto it = kerning_.find({first, second});
  return it == kerning_.end() ? 0 : it->second;
}

// The pointer is borrowed from the font, which keeps the reference. It is null for a page out of
// range or one with no texture yet.
Texture* BitmapFont::pageTexture(int page) const {
  return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[static_cast<size_t>(page)].get() : nullptr;
}

void BitmapFont::setPageTexture(int page, RefPtr<Texture> texture) {
  if (page >= 0 && page < static_cast<int>(pages_.size())) pages_[static_cast<size_t>(page)] = std::move(texture);
}

}  // namespace engine
