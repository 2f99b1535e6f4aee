/*
 * Implements a clickable node and a variant that swaps images with its state. The base item holds
 * the callback and the enabled and selected flags. The sprite variant owns up to three images as
 * children and, after each change of a flag or image, calls showImages() to choose the visible
 * one.
 */
#include "engine/scene/MenuItem.h"

namespace engine {

RefPtr<MenuItem> MenuItem::create(MenuCallback callback) { return makeRef<MenuItem>(std::move(callback)); }

MenuItem::MenuItem(MenuCallback callback) : callback_(std::move(callback)) { setAnchorPoint({0.5f, 0.5f}); }

// The point is taken into the item's own space, so the test follows the item's position, scale and
// rotation.
bool MenuItem::containsWorldPoint(Vec2 world) const { return rect().containsPoint(convertToNodeSpace(world)); }

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may drop the last other reference to this item.
  RefPtr<Node> keep(this);
  // Calling a copy lets the callback replace itself through setCallback() while it runs.
  MenuCallback callback = callback_;
  callback(this);
}

RefPtr<MenuItemSprite> MenuItemSprite::create(RefPtr<Node> normal, RefPtr<Node> pressed,
                                              MenuCallback callback) {
  return create(std::move(normal), std::move(pressed), nullptr, std::move(callback));
}

RefPtr<MenuItemSprite> MenuItemSprite::create(RefPtr<Node> normal, RefPtr<Node> pressed,
                                              RefPtr<Node> disabled, MenuCallback callback) {
  return makeRef<MenuItemSprite>(std::move(normal), std::move(pressed), std::move(disabled),
                                 std::move(callback));
}

MenuItemSprite::MenuItemSprite(RefPtr<Node> normal, RefPtr<Node> pressed, RefPtr<Node> disabled,
                               MenuCallback callback)
    : MenuItem(std::move(callback)) {
  setNormalImage(std::move(normal));
  setSelectedImage(std::move(pressed));
  disabled_ = std::move(disabled);
  adopt(disabled_);
  showImages();
}

void MenuItemSprite::adopt(const RefPtr<Node>& image) {
  if (!image) return;
  // With the anchor and position at zero, the image's lower left corner coincides with the item's
  // origin.
  image->setAnchorPoint({0, 0});
  image->setPosition({0, 0});
  addChild(image);
}

void MenuItemSprite::setNormalImage(RefPtr<Node> image) {
  if (normal_) removeChild(normal_, true);
  normal_ = std::move(image);
  adopt(normal_);
  // A null image leaves the previous content size, and so the touch area, in place.
  if (normal_) setContentSize(normal_->getContentSize());
  showImages();
}

void MenuItemSprite::setSelectedImage(RefPtr<Node> image) {
  if (pressed_) removeChild(pressed_, true);
  pressed_ = std::move(image);
  adopt(pressed_);
  showImages();
}

void MenuItemSprite::showImages() {
  // The normal image stands in for a missing one: a disabled item without a disabled image shows
  // it, and so does a selected item without a pressed image.
  const bool useDisabled = !isEnabled() && disabled_;
  const bool usePressed = isEnabled() && isSelected() && pressed_;
  if (normal_) normal_->setVisible(!useDisabled && !usePressed);
  if (pressed_) pressed_->setVisible(usePressed);
  if (disabled_) disabled_->setVisible(useDisabled);
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showImages();
}

void MenuItemSprite::selected() {
  // The base sets the flag that showImages() reads, so it must run first.
  MenuItem::selected();
  showImages();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  showImages();
}

}  // namespace engine
