// The two pieces every result screen is made of: a picture placed on the
// layer, and a button whose normal and pressed image are the same file.
#pragma once

#include <utility>

#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace quillop {

inline engine::Sprite* addSprite(engine::Node* parent, engine::RefPtr<engine::Sprite> sprite, engine::Vec2 at) {
  sprite->setPosition(at);
  parent->addChild(sprite);
  return sprite.get();
}

inline engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 at) {
  return addSprite(parent, engine::Sprite::create(file), at);
}

inline engine::RefPtr<engine::MenuItem> imageButton(const std::string& file, engine::Vec2 at,
                                                    engine::MenuCallback handler) {
  auto item = engine::MenuItemImage::create(file, file, std::move(handler));
  item->setPosition(at);
  return item;
}

}  // namespace quillop
