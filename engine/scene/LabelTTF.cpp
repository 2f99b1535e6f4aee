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

void LabelTTF::setString(const std::string& text) {
  text_ = text;
  refresh();
}

void LabelTTF::setFontName(const std::string& name) {
  style_.fontName = name;
  refresh();
}

void LabelTTF::setFontSize(float size) {
  style_.fontSize = size;
  refresh();
}

void LabelTTF::setDimensions(Size box) {
  style_.box = box;
  refresh();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment a) {
  style_.hAlign = a;
  refresh();
}

void LabelTTF::setVerticalAlignment(TextVAlignment a) {
  style_.vAlign = a;
  refresh();
}

void LabelTTF::refresh() {
  RenderedText rendered = renderSystemText(text_, style_);
  lines_ = std::move(rendered.lines);
  textSize_ = rendered.textSize;
  const Size size(static_cast<float>(rendered.width), static_cast<float>(rendered.height));
  setTexture(rendered.width > 0 && rendered.height > 0
                 ? Texture::createWithPixels(rendered.width, rendered.height, std::move(rendered.rgba), true)
                 : nullptr);
  setTextureRect(Rect({}, size));
}

std::string LabelTTF::describe() const { return Sprite::describe() + " text=\"" + text_ + "\""; }

}  // namespace engine
