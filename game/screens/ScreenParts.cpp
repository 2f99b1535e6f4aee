/*
 * Builds a menu item with no separate pressed look, since one file fills both picture slots, and
 * places it ready for a menu to hold.
 */
#include "game/screens/ScreenParts.h"

#include "engine/scene/MenuItemImage.h"

namespace quillop {

engine::RefPtr<engine::MenuItem> imageButton(const std::string& image, engine::Vec2 position, engine::MenuCallback onTap) {
  auto item = engine::MenuItemImage::create(image, image, std::move(onTap));
  item->setPosition(position);
  return item;
}

}  // namespace quillop
