// Stand-in for the use-key prompt until it is built: shows nothing and closes at once.
#pragma once

#include "engine/scene/Layer.h"

namespace quillop {

class UseKeyHintLayer : public engine::Layer {
 public:
  static engine::RefPtr<UseKeyHintLayer> create() { return engine::makeRef<UseKeyHintLayer>(); }
  void onEnter() override {
    Layer::onEnter();
    removeFromParent();
  }
  // The fail screen that opened it, not owned.
  engine::Layer* owner = nullptr;
};

}  // namespace quillop
