/*
 * Loads a sprite for each of two files and passes no disabled image, so a disabled item shows its
 * normal sprite.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace engine {

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalFile, const std::string& pressedFile,
                                            MenuCallback callback) {
  return makeRef<MenuItemImage>(Sprite::create(normalFile), Sprite::create(pressedFile), nullptr,
                                std::move(callback));
}

}  // namespace engine
