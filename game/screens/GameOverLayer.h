// The end of an arcade run: the stage it reached and its average grade. Home
// clears the run so the next arcade start begins a new one.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

namespace quillop {

class GameOverLayer : public engine::Layer {
 public:
  static engine::RefPtr<engine::Scene> scene() { return engine::sceneWithLayer<GameOverLayer>(); }
  GameOverLayer();

  void homeItemClicked(engine::MenuItem* sender);
};

}  // namespace quillop
