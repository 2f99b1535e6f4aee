// Stand-in for the stage select until it is built.
#pragma once

#include "engine/scene/Scene.h"
#include "game/screens/StandInScreen.h"

namespace quillop {

class MenuLayer : public StandInScreen {
 public:
  static engine::RefPtr<engine::Scene> scene() { return engine::sceneWithLayer<MenuLayer>(); }
  MenuLayer() : StandInScreen("blue_bg.png") {}
};

}  // namespace quillop
