// Stand-in for the level's title card until it is built.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "game/screens/StandInScreen.h"

namespace quillop {

class ReadyLayer1 : public StandInScreen {
 public:
  static engine::RefPtr<engine::Scene> scene(bool /*withSound*/) { return engine::sceneWithLayer<ReadyLayer1>(); }
  ReadyLayer1() : StandInScreen("blue_bg.png") {}
};

}  // namespace quillop
