// Brings an effect or a loop to the house loudness: the loudest 400 ms window
// (momentary loudness, K-weighted as broadcast meters do) is set to the
// target, and peaks are softly limited below full scale.
#pragma once

#include <vector>

namespace bake {

// LUFS of the loudest 400 ms window (the whole sound when it is shorter).
double loudestWindowLufs(const std::vector<float>& samples);

void normaliseLoudness(std::vector<float>& samples, double targetLufs);

}  // namespace bake
