// Skip a failed level with one key: opens the next level and goes to the
// level list, ending an arcade run.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace quillop {

class UseKeyHintLayer : public engine::Layer {
 public:
  static engine::RefPtr<UseKeyHintLayer> create() { return engine::makeRef<UseKeyHintLayer>(); }
  UseKeyHintLayer();
  void noItemClicked(engine::MenuItem* sender);
  void yesItemClicked(engine::MenuItem* sender);
  // The fail screen that opened it, not owned: a key shortage is shown there.
  engine::Layer* owner = nullptr;
};

}  // namespace quillop
