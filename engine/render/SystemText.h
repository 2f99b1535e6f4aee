// System-font text as pixels: wrapped into a box when one is given, aligned,
// drawn in white with premultiplied alpha so a label's colour tints it. Text
// that does not fit its box (too many lines, or a word wider than a line)
// is drawn smaller, down to kSmallestShrink of its size, until it fits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/TextAlignment.h"

namespace engine {

struct TextStyle {
  std::string fontName = "Arial";
  float fontSize = 12;  // points
  Size box;             // 0 x 0: as large as the text
  TextHAlignment hAlign = TextHAlignment::Left;
  TextVAlignment vAlign = TextVAlignment::Top;
  float lineHeight = 0;  // points from one line to the next; 0: what the fonts ask for
};

inline constexpr float kSmallestShrink = 0.7f;

struct RenderedText {
  std::vector<std::string> lines;
  Size textSize;    // the lines' extent
  int width = 0;    // the image: the box, else the text's size
  int height = 0;
  std::vector<uint8_t> rgba;
  float fontSize = 0;      // the size it was drawn at
  bool overflows = false;  // even at the smallest size the text needs more room than the box
};

RenderedText renderSystemText(const std::string& text, const TextStyle& style);
// The same without the pixels (rgba left empty): for whoever needs the size
// and lines now and the pixels only when something draws them.
RenderedText measureSystemText(const std::string& text, const TextStyle& style);

}  // namespace engine
