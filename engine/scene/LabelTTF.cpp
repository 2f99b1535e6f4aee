/*
 * Keeps a text and its style, and turns them into a sprite's texture. The setters go through
 * change(), which assigns the value and calls refresh(), even when the value is the same.
 * refresh() measures at once, so the lines, sizes and overflow flag are current when a setter
 * returns, while the pixels are left to a callback.
 */
#include "engine/scene/LabelTTF.h"

namespace engine {

LabelTTF::LabelTTF(TextStyle style) : style_(std::move(style)) {}

RefPtr<LabelTTF> LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
  return create(text, fontName, fontSize, {}, TextHAlignment::Left);
}

RefPtr<LabelTTF> LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, Size box,
                                  TextHAlignment hAlign, TextVAlignment vAlign) {
  // The constructor lays nothing out; setString() makes the first layout, even for an empty text.
  auto label = makeRef<LabelTTF>(TextStyle{fontName, fontSize, box, hAlign, vAlign});
  label->setString(text);
  return label;
}

void LabelTTF::setString(const std::string& text) { change(text_, text); }
void LabelTTF::setFontName(const std::string& name) { change(style_.fontName, name); }
void LabelTTF::setFontSize(float size) { change(style_.fontSize, size); }
void LabelTTF::setDimensions(Size box) { change(style_.box, box); }
void LabelTTF::setHorizontalAlignment(TextHAlignment a) { change(style_.hAlign, a); }
void LabelTTF::setVerticalAlignment(TextVAlignment a) { change(style_.vAlign, a); }
void LabelTTF::setLineHeight(float points) { change(style_.lineHeight, points); }

// The pixels are drawn when a renderer first uploads them, so a label whose
// text changes every tick costs only its layout where nothing draws (the null
// renderer), and its pixels can go once uploaded.
void LabelTTF::refresh() {
  RenderedText measured = measureSystemText(text_, style_);
  lines_ = std::move(measured.lines);
  textSize_ = measured.textSize;
  drawnFontSize_ = measured.fontSize;
  overflows_ = measured.overflows;
  const Size size(static_cast<float>(measured.width), static_cast<float>(measured.height));
  // The callback copies the text and style, so the pixels match this measurement whatever the
  // label is set to later. A measurement with no area gets no texture.
  setTexture(measured.width > 0 && measured.height > 0
                 ? Texture::createWithSource(measured.width, measured.height, true,
                                             [text = text_, style = style_] { return renderSystemText(text, style).rgba; })
                 : nullptr);
  setTextureRect(Rect({}, size));
}

std::string LabelTTF::describe() const { return Sprite::describe() + " text=\"" + text_ + "\""; }

}  // namespace engine
