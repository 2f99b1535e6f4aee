// The first-launch greeting, slid in by the home screen.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace quillop {

class WelcomeLayer : public engine::Layer {
 public:
  static engine::RefPtr<WelcomeLayer> create() { return engine::makeRef<WelcomeLayer>(); }
  WelcomeLayer();
  void okItemClicked(engine::MenuItem* sender);
};

}  // namespace quillop
