// Linear interpolation that lands exactly on the end value at t = 1, so "to"
// actions finish on their target whatever the rounding on the way.
#pragma once

#include "engine/base/Math.h"

namespace engine {

inline float interpolate(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * t; }

inline Vec2 interpolate(Vec2 from, Vec2 to, float t) {
  return {interpolate(from.x, to.x, t), interpolate(from.y, to.y, t)};
}

}  // namespace engine
