/*
 * A flag cleared at each touch's start and set by any move decides at its end whether the base
 * menu handles the release or its state just goes back to waiting.
 */
#include "game/core/MyMenu.h"

namespace quillop {

engine::RefPtr<MyMenu> MyMenu::createWithArray(const std::vector<engine::RefPtr<engine::MenuItem>>& items) {
  auto menu = engine::makeRef<MyMenu>();
  for (const auto& item : items) menu->addChild(item);
  return menu;
}

bool MyMenu::touchBegan(engine::Touch* touch) {
  moved_ = false;
  return Menu::touchBegan(touch);
}

void MyMenu::touchMoved(engine::Touch* touch) {
  moved_ = true;
  Menu::touchMoved(touch);
}

void MyMenu::touchEnded(engine::Touch* touch) {
  if (moved_) {
    returnToWaitingState();
  } else {
    Menu::touchEnded(touch);
  }
}

}  // namespace quillop
