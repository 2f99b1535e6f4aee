// One piece of a sprite frame that a sheet stores as shared tiles: a
// rectangle of the texture and where its top-left lands in the frame's
// rectangle (pixels, y down from the rectangle's top-left).
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct FramePiece {
  Rect rect;
  Vec2 at;
};

}  // namespace engine
