// The game's message box: a shade over the screen, a panel with a title
// picture and a message, and an OK button or a no/yes pair. While it is up it
// takes every touch (it is modal). The chosen button goes to the delegate
// (OK and no = 0, yes = 1), then the box closes itself.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace quillop {

class AlertView;

enum AlertViewType {
  AlertViewTypeOk = 0,
  AlertViewTypeNoYes = 1,  // any value but 0 gives the two buttons
};

class AlertViewDelegate {
 public:
  virtual ~AlertViewDelegate() = default;
  virtual void alertViewClickedButtonAtIndex(AlertView*, int) {}
};

class AlertView : public engine::Layer {
 public:
  // The caller adds it to the screen that shows it.
  static engine::RefPtr<AlertView> create(const std::string& titleImage, const std::string& message,
                                          AlertViewDelegate* delegate, int type);
  AlertView(const std::string& titleImage, const std::string& message, AlertViewDelegate* delegate, int type);

  void menuItemClicked(engine::MenuItem* sender);

 private:
  AlertViewDelegate* delegate_;
};

}  // namespace quillop
