// Stand-in for the arcade continue prompt until it is built: shows nothing and closes at once.
#pragma once

#include "engine/scene/Layer.h"

namespace quillop {

class ArcadeContinueLayer : public engine::Layer {
 public:
  static engine::RefPtr<ArcadeContinueLayer> create() { return engine::makeRef<ArcadeContinueLayer>(); }
  void onEnter() override {
    Layer::onEnter();
    removeFromParent();
  }
};

}  // namespace quillop
