#include "game/core/SpriteIsVisibleAtPoint.h"

#include <algorithm>

#include "engine/scene/RenderTarget.h"

namespace quillop {

bool SpriteIsVisibleAtPoint(engine::Sprite* sprite, engine::Vec2 point) {
  auto target = engine::RenderTarget::create(1, 1);
  target->beginWithClear(0, 0, 0, 0);

  const engine::Vec2 position = sprite->getPosition();
  const engine::Vec2 anchor = sprite->getAnchorPoint();
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition({0, 0});
  // Where the point lands with the sprite's own turn and scale; moving the
  // sprite back by that puts the point's pixel on the target's pixel (0, 0).
  const engine::Vec2 landed = sprite->nodeToParentTransform().apply(point);
  sprite->setPosition(-landed);
  target->visit(*sprite);
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(position);

  const std::vector<uint8_t> pixel = target->readPixels(0, 0, 1, 1);
  target->end();
  return std::any_of(pixel.begin(), pixel.end(), [](uint8_t b) { return b != 0; });
}

}  // namespace quillop
