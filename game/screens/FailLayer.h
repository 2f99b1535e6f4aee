// Stand-in for the stage fail results until it is built.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "game/screens/StandInScreen.h"

namespace quillop {

class FailLayer : public StandInScreen {
 public:
  static engine::RefPtr<engine::Scene> scene(const std::string& /*score*/) { return engine::sceneWithLayer<FailLayer>(); }
  FailLayer() : StandInScreen("fall_bg.png") {}
};

}  // namespace quillop
