// A bitmap font in the text ".fnt" format: line metrics, one or more page
// images, glyph rectangles and kerning pairs. Parsing reports the first
// problem with its line number; loading by name finds the pages beside the
// .fnt file through the texture cache.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

struct BitmapGlyph {
  Rect rect;  // in the page image, pixels, origin top-left
  float xOffset = 0;
  float yOffset = 0;  // from the line's top down to the glyph's top
  float xAdvance = 0;
  int page = 0;
};

class BitmapFont : public Ref {
 public:
  // Null, with `error` set to "line N: ...", when the text is not a font.
  static RefPtr<BitmapFont> parse(std::string_view text, std::string& error);
  // The font of a .fnt file with its page textures; the same object for the
  // same name. Null (and a log line) when it cannot be read.
  static RefPtr<BitmapFont> load(const std::string& fntName);
  static void purgeLoaded();

  float getLineHeight() const { return lineHeight_; }
  float getBase() const { return base_; }
  float getSize() const { return size_; }

  // Null when the font has no glyph for the character.
  const BitmapGlyph* glyph(char32_t codePoint) const;
  float kerning(char32_t first, char32_t second) const;

  const std::vector<std::string>& pageFiles() const { return pageFiles_; }
  Texture* pageTexture(int page) const;
  void setPageTexture(int page, RefPtr<Texture> texture);

 private:
  friend class FntParser;

  float lineHeight_ = 0;
  float base_ = 0;
  float size_ = 0;
  std::vector<std::string> pageFiles_;
  std::vector<RefPtr<Texture>> pages_;
  std::unordered_map<char32_t, BitmapGlyph> glyphs_;
  std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

}  // namespace engine
