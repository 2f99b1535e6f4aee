// The menu kind used inside scrolling lists: a touch that moved at all, even
// one point, activates nothing when it ends, so dragging a list never fires
// the button the finger started on.
#pragma once

#include <vector>

#include "engine/scene/Menu.h"

namespace quillop {

class MyMenu : public engine::Menu {
 public:
  static engine::RefPtr<MyMenu> createWithArray(const std::vector<engine::RefPtr<engine::MenuItem>>& items);

  bool touchBegan(engine::Touch* touch) override;
  void touchMoved(engine::Touch* touch) override;
  void touchEnded(engine::Touch* touch) override;

 private:
  bool moved_ = false;
};

}  // namespace quillop
