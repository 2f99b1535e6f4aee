// A picture placed on a screen by its centre.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace quillop {

inline engine::Sprite* addPicture(engine::Node& parent, const std::string& image, engine::Vec2 position) {
  auto picture = engine::Sprite::create(image);
  picture->setPosition(position);
  engine::Sprite* raw = picture.get();
  parent.addChild(picture);
  return raw;
}

}  // namespace quillop
