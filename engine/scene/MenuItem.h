// Menu items: a node with a callback that receives the item. MenuItemSprite
// shows a normal, an optional pressed and an optional disabled image; its
// content size is the normal image's, and children sit in that image's space.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem;
using MenuCallback = std::function<void(MenuItem* sender)>;

class MenuItem : public Node {
 public:
  static RefPtr<MenuItem> create(MenuCallback callback = {});
  explicit MenuItem(MenuCallback callback);

  // The item's rectangle in its own space.
  Rect rect() const { return {Vec2(), getContentSize()}; }
  bool containsWorldPoint(Vec2 world) const;

  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isSelected() const { return selected_; }
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  // Calls the callback, if any, when enabled.
  virtual void activate();
  void setCallback(MenuCallback callback) { callback_ = std::move(callback); }

 private:
  MenuCallback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

class MenuItemSprite : public MenuItem {
 public:
  static RefPtr<MenuItemSprite> create(RefPtr<Node> normal, RefPtr<Node> pressed = nullptr,
                                       MenuCallback callback = {});
  static RefPtr<MenuItemSprite> create(RefPtr<Node> normal, RefPtr<Node> pressed,
                                       RefPtr<Node> disabled, MenuCallback callback);
  MenuItemSprite(RefPtr<Node> normal, RefPtr<Node> pressed, RefPtr<Node> disabled, MenuCallback callback);

  Node* getNormalImage() const { return normal_.get(); }
  Node* getSelectedImage() const { return pressed_.get(); }
  Node* getDisabledImage() const { return disabled_.get(); }
  void setNormalImage(RefPtr<Node> image);
  void setSelectedImage(RefPtr<Node> image);

  void setEnabled(bool enabled) override;
  void selected() override;
  void unselected() override;

 private:
  void adopt(const RefPtr<Node>& image);
  void showImages();

  RefPtr<Node> normal_;
  RefPtr<Node> pressed_;
  RefPtr<Node> disabled_;
};

}  // namespace engine
