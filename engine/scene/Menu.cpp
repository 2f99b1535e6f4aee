/*
 * Follows one touch from press to release over the menu's items. touchBegan() claims it and stores
 * its id, touchMoved() moves the pressed look between items, and touchEnded() activates the item
 * still selected. Tracking and selection are separate states: a finger that slides off the items
 * leaves none selected but is still tracked, so it can slide back on.
 */
#include "engine/scene/Menu.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

RefPtr<Menu> Menu::create(const std::vector<RefPtr<MenuItem>>& items) {
  auto menu = makeRef<Menu>();
  for (const auto& item : items) menu->addChild(item);
  return menu;
}

// The menu is not running yet, so this just sets the flag; onEnter() does the registering.
Menu::Menu() { setTouchEnabled(true); }

void Menu::registerWithTouchDispatcher() {
  Director::shared().touchDispatcher().addTargetedDelegate(this, this, kMenuTouchPriority, true);
}

void Menu::onExit() {
  // Leaving mid-press would otherwise leave an item looking pressed and the menu refusing new
  // touches on its return.
  returnToWaitingState();
  Layer::onExit();
}

bool Menu::visibleOnScreen() const {
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
  const auto& children = getChildren();
  // Children are drawn in list order, so the last match is the one on top.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch->getLocation())) {
      return item;
    }
  }
  return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
  if (tracking_ || !enabled_ || !visibleOnScreen()) return false;
  MenuItem* item = itemForTouch(touch);
  if (!item) return false;
  tracking_ = true;
  trackedTouch_ = touch->getId();
  selectedItem_ = item;
  item->selected();
  return true;
}

void Menu::touchMoved(Touch* touch) {
  if (!tracking_ || touch->getId() != trackedTouch_) return;
  MenuItem* item = itemForTouch(touch);
  if (item == selectedItem_.get()) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = item;
  if (selectedItem_) selectedItem_->selected();
}

void Menu::touchEnded(Touch* touch) {
  if (!tracking_ || touch->getId() != trackedTouch_) return;
  // The callback may remove the menu or the item, so both are held until it returns. The tracking
  // state is cleared first, so an onExit() during the callback finds nothing to undo.
  RefPtr<Node> keepMenu(this);
  RefPtr<MenuItem> item = std::move(selectedItem_);
  tracking_ = false;
  trackedTouch_ = -1;
  if (item) {
    item->unselected();
    item->activate();
  }
}

void Menu::touchCancelled(Touch* touch) {
  if (touch->getId() == trackedTouch_) returnToWaitingState();
}

void Menu::returnToWaitingState() {
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = nullptr;
  tracking_ = false;
  trackedTouch_ = -1;
}

}  // namespace engine
