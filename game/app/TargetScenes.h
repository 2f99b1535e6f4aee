// Where the splash goes next.
#pragma once

namespace quillop {

enum TargetScenes {
  TargetMenuLayer = 1,        // the stage select
  TargetArcadeMenuLayer = 2,  // the arcade screen
  TargetModeLayer = 3,        // the mode select
};

}  // namespace quillop
