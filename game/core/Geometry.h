// Small geometry helpers the mini-games share.
#pragma once

#include <cmath>

#include "engine/base/Math.h"

namespace quillop {

// Euclidean distance, in single precision.
inline float distanceOfPoints(engine::Vec2 a, engine::Vec2 b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace quillop
