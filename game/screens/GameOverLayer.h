// Stand-in for the arcade game-over screen until it is built.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "game/screens/StandInScreen.h"

namespace quillop {

class GameOverLayer : public StandInScreen {
 public:
  static engine::RefPtr<engine::Scene> scene() { return engine::sceneWithLayer<GameOverLayer>(); }
  GameOverLayer() : StandInScreen("black_bg.png") {}
};

}  // namespace quillop
