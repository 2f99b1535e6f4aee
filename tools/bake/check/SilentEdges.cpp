/*
 * Walks inward from both ends of the samples to the first audible frame and turns the frames
 * skipped into seconds.
 */
#include "tools/bake/check/SilentEdges.h"

#include <cstdlib>

namespace check {
namespace {

bool audible(const int16_t* frame, int channels) {
  for (int c = 0; c < channels; ++c)
    if (std::abs(static_cast<int>(frame[c])) >= kSilenceLevel) return true;
  return false;
}

}  // namespace

SilentEdges silentEdges(const int16_t* samples, size_t frames, int channels, int rate) {
  size_t first = 0;
  while (first < frames && !audible(samples + first * channels, channels)) ++first;
  // Stopping at `first` counts a wholly silent sound once, as head, with a tail of 0.
  size_t end = frames;
  while (end > first && !audible(samples + (end - 1) * channels, channels)) --end;
  return {double(first) / rate, double(frames - end) / rate};
}

}  // namespace check
