// Stand-in for the instant-out screen until it is built.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "game/screens/StandInScreen.h"

namespace quillop {

class InstantOutLayer : public StandInScreen {
 public:
  static engine::RefPtr<engine::Scene> scene(int /*type*/) { return engine::sceneWithLayer<InstantOutLayer>(); }
  InstantOutLayer() : StandInScreen("fall_bg.png") {}
};

}  // namespace quillop
