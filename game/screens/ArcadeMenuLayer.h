// Stand-in for the arcade screen until it is built.
#pragma once

#include "engine/scene/Scene.h"
#include "game/screens/StandInScreen.h"

namespace quillop {

class ArcadeMenuLayer : public StandInScreen {
 public:
  static engine::RefPtr<engine::Scene> scene() { return engine::sceneWithLayer<ArcadeMenuLayer>(); }
  ArcadeMenuLayer() : StandInScreen("green_bg.png") {}
};

}  // namespace quillop
