#include "engine/scene/LabelTTF.h"

namespace engine {

LabelTTF::LabelTTF(TextStyle style) : style_(std::move(style)) {}

RefPtr<LabelTTF> LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
  return create(text, fontName, fontSize, {}, TextHAlignment::Left);
}

RefPtr<LabelTTF> LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, Size box,
                                  TextHAlignment hAlign, TextVAlignment vAlign) {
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

void LabelTTF::refresh() {
  RenderedText rendered = renderSystemText(text_, style_);
  lines_ = std::move(rendered.lines);
  textSize_ = rendered.textSize;
  drawnFontSize_ = rendered.fontSize;
  overflows_ = rendered.overflows;
  const Size size(static_cast<float>(rendered.width), static_cast<float>(rendered.height));
  setTexture(rendered.width > 0 && rendered.height > 0
                 ? Texture::createWithPixels(rendered.width, rendered.height, std::move(rendered.rgba), true)
                 : nullptr);
  setTextureRect(Rect({}, size));
}

std::string LabelTTF::describe() const { return Sprite::describe() + " text=\"" + text_ + "\""; }

}  // namespace engine
