// Stand-in for the mode select until it is built.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "game/screens/StandInScreen.h"

namespace quillop {

class ModeLayer : public StandInScreen {
 public:
  static engine::RefPtr<engine::Scene> scene() { return engine::sceneWithLayer<ModeLayer>(); }
  ModeLayer() : StandInScreen("home_bg_iphone5.png") {}
};

}  // namespace quillop
