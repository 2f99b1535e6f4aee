// The splash: shows the launch picture for 0.3 s, then replaces itself with
// the stage select, the arcade screen, the mode select or (for any other
// target) the home screen.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/app/TargetScenes.h"

namespace quillop {

class LoadingScene : public engine::Layer {
 public:
  static engine::RefPtr<engine::Scene> scene(int target);
  LoadingScene();

  virtual void replaceTargetScene(float);

  int target = 0;
};

}  // namespace quillop
