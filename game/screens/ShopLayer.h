// Stand-in for the coin shop until it is built.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "game/screens/StandInScreen.h"

namespace quillop {

class ShopLayer : public StandInScreen {
 public:
  static engine::RefPtr<engine::Scene> scene() { return engine::sceneWithLayer<ShopLayer>(); }
  ShopLayer() : StandInScreen("store_bg.png") {}
};

}  // namespace quillop
