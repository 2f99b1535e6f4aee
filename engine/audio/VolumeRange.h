// Volumes are fractions from 0 (silent) to 1 (full); anything outside is
// clamped, and a NaN counts as silent.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline float clampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine
