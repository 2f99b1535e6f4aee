// How long a decoded sound is silent at its start and at its end: a music
// loop with a silent edge is heard as a hole each time it comes round, and
// an effect that starts late lags the moment it marks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace check {

// Quieter than this on every channel is silence: -60 dBFS of 16-bit full scale.
inline constexpr int kSilenceLevel = 33;

struct SilentEdges {
  double head = 0;  // seconds
  double tail = 0;
};

// `samples` holds `frames` interleaved frames of `channels` 16-bit samples at `rate`.
SilentEdges silentEdges(const int16_t* samples, size_t frames, int channels, int rate);

}  // namespace check
