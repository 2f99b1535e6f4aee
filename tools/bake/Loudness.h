// Brings an effect or a loop to the house loudness: the loudest 400 ms window
// is set to the target RMS level, and peaks are softly limited below full scale.
#pragma once

#include <vector>

namespace bake {

// Level in dB (full-scale sine = -3 dB) of the loudest 400 ms window.
double loudestWindowDb(const std::vector<float>& samples);

void normaliseLoudness(std::vector<float>& samples, double targetDb);

}  // namespace bake
