// Level 15, knock out five heels: the heel-stack game with five thin heels 54
// points high and a hammer riding in 1.2 s legs. The clock runs on after the
// last heel until the tally, so those 0.8 s count too.
#pragma once

#include "engine/scene/Scene.h"
#include "game/framework/HeelStackLayer.h"

namespace quillop {

class LevelLayer15 : public HeelStackLayer {
 public:
  static engine::RefPtr<engine::Scene> scene();

  LevelLayer15();
};

}  // namespace quillop
