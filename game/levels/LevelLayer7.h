// Level 7, knock out the heels: a foot on a stack of three heels 98 points
// high, a hammer riding 400 points up and down in 2 s legs beside it. The
// clock stops with the last heel; the whole seconds taken are the result.
#pragma once

#include "engine/scene/Scene.h"
#include "game/framework/HeelStackLayer.h"

namespace quillop {

class LevelLayer7 : public HeelStackLayer {
 public:
  static engine::RefPtr<engine::Scene> scene();

  LevelLayer7();
};

}  // namespace quillop
