// A layer of menu items. It claims a touch that begins on an enabled, visible
// item (the topmost one under the finger), shows it pressed, tracks it while
// the finger moves and activates the item under the finger when the touch
// ends; a cancelled touch activates nothing. One touch at a time; a claimed
// touch is swallowed. Hidden menus and hidden items take no touches.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

class Menu : public Layer {
 public:
  static RefPtr<Menu> create(const std::vector<RefPtr<MenuItem>>& items = {});
  Menu();

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  void registerWithTouchDispatcher() override;
  void onExit() override;
  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;

  bool isTracking() const { return selectedItem_ != nullptr || tracking_; }
  MenuItem* getSelectedItem() const { return selectedItem_.get(); }

 protected:
  // The topmost enabled, visible item under the touch, or null.
  MenuItem* itemForTouch(const Touch* touch) const;
  // Ends tracking without activating anything; the pressed item shows normal.
  void returnToWaitingState();

 private:
  bool visibleOnScreen() const;

  bool enabled_ = true;
  bool tracking_ = false;
  int trackedTouch_ = -1;
  RefPtr<MenuItem> selectedItem_;
};

}  // namespace engine
