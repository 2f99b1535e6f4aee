// A menu item made from image files: a sprite of the normal file and one of
// the pressed file (which may be the same file), shown the way MenuItemSprite
// shows them.
#pragma once

#include <string>

#include "engine/scene/MenuItem.h"

namespace engine {

class MenuItemImage : public MenuItemSprite {
 public:
  // Null (logged) when either image cannot be loaded.
  static RefPtr<MenuItemImage> create(const std::string& normalFile, const std::string& pressedFile,
                                      MenuCallback callback = {});

  using MenuItemSprite::MenuItemSprite;
};

}  // namespace engine
