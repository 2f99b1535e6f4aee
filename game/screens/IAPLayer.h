// Stand-in for the store until it is built.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "game/screens/StandInScreen.h"

namespace quillop {

class IAPLayer : public StandInScreen {
 public:
  static engine::RefPtr<engine::Scene> scene(float /*targetOffset*/, bool /*flag*/) { return engine::sceneWithLayer<IAPLayer>(); }
  IAPLayer() : StandInScreen("store_bg.png") {}
};

}  // namespace quillop
