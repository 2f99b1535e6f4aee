// A label drawn from a bitmap font: one quad per glyph, UTF-8 text, lines at
// "\n", characters the font lacks skipped. Lines align left, centre or right
// within the widest line, or within a width when one is set. Anchor (0.5, 0.5).
#pragma once

#include <string>
#include <vector>

#include "engine/render/BitmapFont.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAlignment.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextNode.h"

namespace engine {

class LabelBMFont : public Node, public TextNode {
 public:
  // When the font is missing or damaged: a label that keeps its text but
  // draws nothing, and a log line.
  static RefPtr<LabelBMFont> create(const std::string& text, const std::string& fntFile);
  static RefPtr<LabelBMFont> createWithFont(const std::string& text, RefPtr<BitmapFont> font);

  explicit LabelBMFont(RefPtr<BitmapFont> font);

  void setString(const std::string& text);
  const std::string& getString() const override { return text_; }

  TextHAlignment getAlignment() const { return alignment_; }
  void setAlignment(TextHAlignment alignment);
  // 0: as wide as the widest line.
  void setWidth(float width);

  BitmapFont* getFont() const { return font_.get(); }
  // Glyph quads drawn (characters shown).
  size_t glyphCount() const { return placed_.size(); }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
  std::string describe() const override;

 private:
  struct PlacedGlyph {
    const BitmapGlyph* glyph;
    Vec2 bottomLeft;  // node space
  };
  void layout();

  RefPtr<BitmapFont> font_;
  std::string text_;
  TextHAlignment alignment_ = TextHAlignment::Left;
  float width_ = 0;
  std::vector<PlacedGlyph> placed_;
};

}  // namespace engine
