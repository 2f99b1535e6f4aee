/*
 * Bakes a font in three stages. FreeType turns each character into two coverage masks, one for the
 * fill and one for the outline; these are coloured and layered with the shadow into a glyph image;
 * the images are then packed onto one page, and the .fnt text is written from the same places.
 * Masks are placed relative to the pen with y up, while images and .fnt offsets count y downwards,
 * so the sign changes where the two meet.
 */
#include "tools/bake/FontBaker.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/Image.h"
#include "tools/bake/ShelfPacker.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bake {

namespace {

// One greyscale mask, with left and top giving its upper left corner. Reading outside it yields 0,
// which lets drawGlyph sample at shifted positions without checking bounds.
struct Coverage {
  int left = 0, top = 0;  // pen-relative, y up
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;
  uint8_t at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : alpha[size_t(y) * width + x];
  }
};

struct Glyph {
  char32_t codepoint = 0;
  int xoffset = 0, yoffset = 0, xadvance = 0;
  Image image;
};

// Owns the FreeType handles, hence no copying: two owners would free them twice. Call open once,
// before face or load.
class FreeType {
public:
  FreeType() {
    if (FT_Init_FreeType(&library_)) throw BakeError("FreeType did not start");
  }
  ~FreeType() {
    // The stroker and face belong to the library and must go before it.
    if (stroker_) FT_Stroker_Done(stroker_);
    if (face_) FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;

  void open(const FontRecipe& r) {
    if (FT_New_Face(library_, r.source.c_str(), 0, &face_))
      throw BakeError(r.source + ": FreeType cannot open this font");
    // Width 0 means the same as the height.
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(r.size));
    // The stroker exists only for outlined fonts, and load tests for that. Its radius is in 1/64
    // pixel, so a width of 3 is passed as 192.
    if (r.outlineWidth > 0) {
      FT_Stroker_New(library_, &stroker_);
      FT_Stroker_Set(stroker_, r.outlineWidth * 64, FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
    }
  }
  FT_Face face() const { return face_; }

  // Fill and outline coverage of one character, and its advance in pixels.
  int load(char32_t cp, Coverage& fill, Coverage& outline) {
    // Index 0 is FreeType's missing-glyph mark. Without this test the font's placeholder shape
    // would be baked without complaint.
    if (FT_Get_Char_Index(face_, cp) == 0)
      throw BakeError("the font has no glyph for U+" + hex(cp));
    // Embedded bitmaps are refused because the stroker works only on vector outlines.
    if (FT_Load_Char(face_, cp, FT_LOAD_NO_BITMAP)) throw BakeError("cannot load U+" + hex(cp));
    // Advances come in 1/64 pixel: 1600 >> 6 is 25.
    int advance = static_cast<int>(face_->glyph->advance.x >> 6);
    FT_Glyph glyph = nullptr;
    FT_Get_Glyph(face_->glyph, &glyph);
    FT_Glyph border = nullptr;
    // The copy must be made before the fill is rasterised, since rasterise frees the glyph it is
    // given.
    FT_Glyph_Copy(glyph, &border);
    fill = rasterise(glyph);
    // The outer border is rendered as a solid shape that also covers the letter's inside; the fill
    // is painted over it later. Without a stroker, or if stroking fails, the copy is freed and the
    // fill's mask stands in, so the outline mask always gives the glyph's extent.
    outline = stroker_ && FT_Glyph_StrokeBorder(&border, stroker_, false, true) == 0
                  ? rasterise(border)
                  : (FT_Done_Glyph(border), fill);
    return advance;
  }

private:
  static std::string hex(char32_t cp) {
    std::ostringstream s;
    s << std::hex << std::uppercase << static_cast<unsigned>(cp);
    return s.str();
  }
  // Takes over the glyph and frees it on success and failure alike. If rendering fails the mask
  // stays empty, which drawGlyph treats like a blank.
  static Coverage rasterise(FT_Glyph glyph) {
    Coverage c;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
      auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
      c.left = bitmap->left;
      c.top = bitmap->top;
      c.width = static_cast<int>(bitmap->bitmap.width);
      c.height = static_cast<int>(bitmap->bitmap.rows);
      c.alpha.resize(size_t(c.width) * c.height);
      // FreeType's rows may be padded, so they are copied one by one, stepping by pitch in the
      // source and by width in the mask.
      for (int y = 0; y < c.height; ++y)
        std::copy_n(bitmap->bitmap.buffer + y * bitmap->bitmap.pitch, c.width, &c.alpha[size_t(y) * c.width]);
    }
    FT_Done_Glyph(glyph);
    return c;
  }

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  FT_Stroker stroker_ = nullptr;
};

// Premultiplied "over" of a straight colour at `coverage` onto a pixel.
void paint(uint32_t& dst, const Colour& c, double coverage) {
  double a = c.a * coverage;
  if (a <= 0) return;
  auto channel = [&](int shift, double value) {
    double under = ((dst >> shift) & 255) / 255.0;
    return static_cast<uint32_t>(std::lround((value * a + under * (1 - a)) * 255)) << shift;
  };
  // Alpha is blended like a colour of value 1. White at half coverage over a clear pixel gives
  // 0x80808080, and over opaque black 0xFF808080.
  dst = channel(24, 1.0) | channel(16, c.r) | channel(8, c.g) | channel(0, c.b);
}

Colour mix(const Colour& a, const Colour& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Glyph drawGlyph(const FontRecipe& r, char32_t cp, const Coverage& fill, const Coverage& outline,
                int advance, int ascender, int lineSpan, int base) {
  Glyph g;
  g.codepoint = cp;
  // The outline widens the advance once, not once per side: 20 with a 3 pixel outline becomes 23.
  g.xadvance = advance + r.outlineWidth;
  // A blank has no ink but keeps its advance.
  if (outline.width == 0) return g;
  // The image must hold the outline and its shifted shadow. With left -3, width 30 and shadowDx 2
  // it spans -3 to 29, 32 pixels. A positive shadowDy moves the shadow down, hence the minus signs
  // in y-up space.
  int left = std::min(outline.left, outline.left + r.shadowDx);
  int top = std::max(outline.top, outline.top - r.shadowDy);
  int right = std::max(outline.left + outline.width, outline.left + outline.width + r.shadowDx);
  int bottom = std::min(outline.top - outline.height, outline.top - outline.height - r.shadowDy);
  g.image = Image(right - left, top - bottom);
  g.xoffset = left;
  g.yoffset = base - top;
  bool hasShadow = r.shadow.a > 0 && (r.shadowDx || r.shadowDy);
  for (int y = 0; y < g.image.height(); ++y) {
    int penY = top - y;  // pixel row in pen space, y up
    // The gradient runs over the font's whole height, not the glyph's, so neighbouring letters
    // match in colour. With ascender 44 and a span of 56, the row at 16 gets (44 - 16) / 56 = 0.5.
    // The clamp covers outline rows beyond that span.
    double t = std::clamp(double(ascender - penY) / lineSpan, 0.0, 1.0);
    Colour fillColour = mix(r.fillTop, r.fillBottom, t);
    for (int x = 0; x < g.image.width(); ++x) {
      int penX = left + x;
      uint32_t& px = g.image.at(x, y);
      // Layers go from back to front: shadow, outline, fill. To find the shadow at a pixel, the
      // offset is taken back and the outline mask is read there.
      if (hasShadow)
        paint(px, r.shadow, outline.at(penX - r.shadowDx - outline.left, outline.top - (penY + r.shadowDy)) / 255.0);
      if (r.outlineWidth > 0)
        paint(px, r.outline, outline.at(penX - outline.left, outline.top - penY) / 255.0);
      paint(px, fillColour, fill.at(penX - fill.left, fill.top - penY) / 255.0);
    }
  }
  return g;
}

}  // namespace

void bakeFont(const FontRecipe& r, const std::string& name, const std::filesystem::path& outDir) {
  FreeType ft;
  ft.open(r);
  const auto& metrics = ft.face()->size->metrics;
  int ascender = static_cast<int>(metrics.ascender >> 6);
  // The descender is negative below the baseline, so ascender - descender is the full span for the
  // gradient.
  int descender = static_cast<int>(metrics.descender >> 6);
  // The baseline moves down by the outline width to leave room above the tallest letters.
  int base = ascender + r.outlineWidth;
  int lineHeight = static_cast<int>(metrics.height >> 6) + 2 * r.outlineWidth + std::abs(r.shadowDy);

  std::vector<Glyph> glyphs;
  for (char32_t cp : r.chars) {
    Coverage fill, outline;
    const auto drawn = r.drawnAs.find(cp);
    // Only the shape and advance come from the replacement; the glyph keeps cp as its id, so text
    // still finds it under the character it uses.
    int advance = ft.load(drawn == r.drawnAs.end() ? cp : drawn->second, fill, outline);
    glyphs.push_back(drawGlyph(r, cp, fill, outline, advance, ascender, ascender - descender, base));
  }
  std::vector<PixelRect> sizes;
  for (const auto& g : glyphs) sizes.push_back({0, 0, g.image.width(), g.image.height()});
  Packing packing = packShelves(sizes, 2);
  Image page(packing.width, packing.height);
  std::ostringstream fnt;
  fnt << "info face=\"" << name << "\" size=" << r.size
      << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n"
      << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << packing.width
      << " scaleH=" << packing.height << " pages=1 packed=0\n"
      << "page id=0 file=\"" << name << ".png\"\n"
      << "chars count=" << glyphs.size() << "\n";
  // Places are matched to glyphs by index, so both lists must keep the same order. Blanks skip the
  // blit but still get a record, which carries their advance.
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const auto& g = glyphs[i];
    const auto& at = packing.places[i];
    if (!g.image.empty()) page.blit(g.image, at.x, at.y);
    fnt << "char id=" << static_cast<unsigned>(g.codepoint) << " x=" << at.x << " y=" << at.y
        << " width=" << at.width << " height=" << at.height << " xoffset=" << g.xoffset
        << " yoffset=" << g.yoffset << " xadvance=" << g.xadvance << " page=0 chnl=15\n";
  }
  page.savePng((outDir / (name + ".png")).string());
  writeText(outDir / (name + ".fnt"), fnt.str());
}

}  // namespace bake
