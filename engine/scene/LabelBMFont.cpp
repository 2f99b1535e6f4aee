/*
 * Turns a UTF-8 string into positioned quads from a bitmap font. A change of text, alignment or
 * width stores the setting and rebuilds every placement in layout(), which works in two passes:
 * the first walks the characters and measures the lines, the second shifts each line to its final
 * place. draw() then reads the stored placements without measuring again. Between layouts the
 * placements hold raw glyph pointers obtained from the font, which the label keeps a reference to.
 */
#include "engine/scene/LabelBMFont.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/VertexColor.h"

namespace engine {

// The font must not be null, since layout() uses it unchecked; createWithFont() puts an empty font
// in place of a missing one.
LabelBMFont::LabelBMFont(RefPtr<BitmapFont> font) : font_(std::move(font)) { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<LabelBMFont> LabelBMFont::create(const std::string& text, const std::string& fntFile) {
  RefPtr<BitmapFont> font = BitmapFont::load(fntFile);
  if (!font) log("label \"%s\": font \"%s\" unusable, drawn empty", text.c_str(), fntFile.c_str());
  return createWithFont(text, std::move(font));
}

RefPtr<LabelBMFont> LabelBMFont::createWithFont(const std::string& text, RefPtr<BitmapFont> font) {
  // Without a font the label still holds its text and place; it draws nothing.
  auto label = makeRef<LabelBMFont>(font ? std::move(font) : makeRef<BitmapFont>());
  label->setString(text);
  return label;
}

void LabelBMFont::setString(const std::string& text) {
  text_ = text;
  layout();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
  alignment_ = alignment;
  layout();
}

void LabelBMFont::setWidth(float width) {
  width_ = width;
  layout();
}

void LabelBMFont::layout() {
  placed_.clear();
  struct Line {
    // Index into placed_. A line ends where the next one starts, so an empty line is two equal
    // indices.
    size_t firstGlyph;
    float width;
  };
  // Starting with one line keeps lines.back() valid for text without a newline.
  std::vector<Line> lines{{0, 0}};
  const float lineHeight = font_->getLineHeight();
  float penX = 0;
  char32_t previous = 0;
  for (char32_t cp : decodeUtf8(text_)) {
    if (cp == U'\n') {
      lines.push_back({placed_.size(), 0});
      penX = 0;
      // Kerning must not reach across a line break.
      previous = 0;
      continue;
    }
    const BitmapGlyph* g = font_->glyph(cp);
    // A skipped character leaves the pen and previous alone, so its shown neighbours are kerned as
    // a pair.
    if (!g) continue;
    if (previous) penX += font_->kerning(previous, cp);
    // Line tops are placed once the line count is known; y is from the line's top for now.
    placed_.push_back({g, {penX + g->xOffset, -(g->yOffset + g->rect.size.height)}});
    penX += g->xAdvance;
    lines.back().width = penX;
    previous = cp;
  }

  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  const float boxWidth = width_ > 0 ? width_ : widest;
  const float height = lineHeight * static_cast<float>(lines.size());
  setContentSize({boxWidth, text_.empty() ? 0 : height});

  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t end = i + 1 < lines.size() ? lines[i + 1].firstGlyph : placed_.size();
    const float shift = alignedOffset(boxWidth, lines[i].width, alignment_);
    // With a line height of 20 and three lines, the height is 60 and the tops are 60, 40 and 20. A
    // glyph with yOffset 3 and height 10 was stored at y -13, so on the first line its bottom
    // lands at 47.
    const float lineTop = height - lineHeight * static_cast<float>(i);
    for (size_t k = lines[i].firstGlyph; k < end; ++k) {
      placed_[k].bottomLeft.x += shift;
      placed_[k].bottomLeft.y += lineTop;
    }
  }
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  for (const PlacedGlyph& p : placed_) {
    const Texture* page = font_->pageTexture(p.glyph->page);
    // The size test also keeps the divisions below from dividing by zero.
    if (!page || page->getPixelsWide() <= 0 || page->getPixelsHigh() <= 0) continue;
    const Rect& r = p.glyph->rect;
    const float pw = static_cast<float>(page->getPixelsWide());
    const float ph = static_cast<float>(page->getPixelsHigh());
    // A rect from x 32 on a page 256 wide gives u0 = 0.125. v0 is the rect's smaller y and goes to
    // the quad's upper corners.
    const float u0 = r.minX() / pw, u1 = r.maxX() / pw, v0 = r.minY() / ph, v1 = r.maxY() / ph;
    const Color4B color = vertexColor(getColor(), getOpacity(), page->hasPremultipliedAlpha());
    const Vec2 bl = p.bottomLeft;
    const Vec2 tr{bl.x + r.size.width, bl.y + r.size.height};
    const Vertex quad[4] = {{nodeToWorld.apply(bl), {u0, v1}, color},
                            {nodeToWorld.apply({tr.x, bl.y}), {u1, v1}, color},
                            {nodeToWorld.apply({bl.x, tr.y}), {u0, v0}, color},
                            {nodeToWorld.apply(tr), {u1, v0}, color}};
    renderer.drawQuad(page, quad, page->hasPremultipliedAlpha() ? BlendFunc::premultiplied() : BlendFunc::straight());
  }
}

std::string LabelBMFont::describe() const { return Node::describe() + " text=\"" + text_ + "\""; }

}  // namespace engine
