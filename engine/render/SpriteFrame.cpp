/*
 * Builds a sprite frame from the values given; an original size whose width is not positive, as
 * the default is, gives way to the rectangle's own size, taken as stored even when rotated.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(RefPtr<Texture> texture, Rect rect, bool rotated, Vec2 offset,
                         Size originalSize)
    : texture_(std::move(texture)),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      originalSize_(originalSize.width > 0 ? originalSize : rect.size) {}

RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture, Rect rect, bool rotated,
                                        Vec2 offset, Size originalSize) {
  return makeRef<SpriteFrame>(std::move(texture), rect, rotated, offset, originalSize);
}

}  // namespace engine
