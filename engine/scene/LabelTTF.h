// A label in a system font: the text is laid out (wrapped inside the box when
// there is one, and drawn smaller when it would not fit it), turned into a
// texture and drawn like a sprite. Colour defaults to white. The content size
// is the box, else the text's size; a new text keeps the position and anchor,
// so an anchor (1, 0.5) keeps the right edge.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/SystemText.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextNode.h"

namespace engine {

class LabelTTF : public Sprite, public TextNode {
 public:
  static RefPtr<LabelTTF> create(const std::string& text, const std::string& fontName, float fontSize);
  static RefPtr<LabelTTF> create(const std::string& text, const std::string& fontName, float fontSize,
                                 Size box, TextHAlignment hAlign,
                                 TextVAlignment vAlign = TextVAlignment::Top);

  explicit LabelTTF(TextStyle style);

  void setString(const std::string& text);
  const std::string& getString() const override { return text_; }

  const std::string& getFontName() const { return style_.fontName; }
  void setFontName(const std::string& name);
  float getFontSize() const { return style_.fontSize; }
  void setFontSize(float size);
  const Size& getDimensions() const { return style_.box; }
  void setDimensions(Size box);
  TextHAlignment getHorizontalAlignment() const { return style_.hAlign; }
  void setHorizontalAlignment(TextHAlignment a);
  TextVAlignment getVerticalAlignment() const { return style_.vAlign; }
  void setVerticalAlignment(TextVAlignment a);
  // Points from one line to the next (0: what the fonts ask for), so that
  // every language's lines sit on the same rules.
  float getLineHeight() const { return style_.lineHeight; }
  void setLineHeight(float points);

  // The lines as wrapped, and how much room they take.
  const std::vector<std::string>& getLines() const { return lines_; }
  const Size& getTextSize() const { return textSize_; }
  // The size drawn at: a boxed text too long for its box is drawn smaller.
  float getDrawnFontSize() const { return drawnFontSize_; }
  // Even drawn smaller, the text needs more room than its box.
  bool overflows() const { return overflows_; }

  std::string describe() const override;

 private:
  void refresh();
  // Every setting change lays the text out again.
  template <class T, class V>
  void change(T& setting, V&& value) {
    setting = std::forward<V>(value);
    refresh();
  }

  TextStyle style_;
  std::string text_;
  std::vector<std::string> lines_;
  Size textSize_;
  float drawnFontSize_ = 0;
  bool overflows_ = false;
};

}  // namespace engine
