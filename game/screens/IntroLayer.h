// Stand-in for the home screen until it is built.
#pragma once

#include "engine/scene/Scene.h"
#include "game/screens/StandInScreen.h"

namespace quillop {

class IntroLayer : public StandInScreen {
 public:
  static engine::RefPtr<engine::Scene> scene() { return engine::sceneWithLayer<IntroLayer>(); }
  IntroLayer() : StandInScreen("home_bg_iphone5.png") {}
};

}  // namespace quillop
