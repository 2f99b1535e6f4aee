// Stand-in for the stage win results until it is built.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "game/screens/StandInScreen.h"

namespace quillop {

class WinLayer : public StandInScreen {
 public:
  static engine::RefPtr<engine::Scene> scene(bool /*newRecord*/) { return engine::sceneWithLayer<WinLayer>(); }
  WinLayer() : StandInScreen("win_level_bg.png") {}
};

}  // namespace quillop
