#include "engine/scene/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace engine {

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalFile, const std::string& pressedFile,
                                            MenuCallback callback) {
  auto normal = Sprite::create(normalFile);
  auto pressed = Sprite::create(pressedFile);
  if (!normal || !pressed) return nullptr;
  return makeRef<MenuItemImage>(std::move(normal), std::move(pressed), nullptr, std::move(callback));
}

}  // namespace engine
