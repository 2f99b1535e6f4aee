/*
 * Both overloads end in the second one, which applies the description and gives the sprite to the
 * parent.
 */
#include "game/framework/SpriteDef.h"

#include <utility>

namespace quillop {

engine::Sprite* addSprite(engine::Node& parent, const SpriteDef& def) {
  return addSprite(parent, def.file.empty() ? engine::Sprite::create() : engine::Sprite::create(def.file), def);
}

engine::Sprite* addSprite(engine::Node& parent, engine::RefPtr<engine::Sprite> sprite, const SpriteDef& def) {
  sprite->setAnchorPoint(def.anchor);
  sprite->setPosition(def.position);
  sprite->setScale(def.scale);
  sprite->setVisible(def.visible);
  // Taken before the move below, which gives up this function's hold on the sprite.
  engine::Sprite* raw = sprite.get();
  parent.addChild(std::move(sprite), def.z, def.tag);
  return raw;
}

}  // namespace quillop
