// Spoken calls through espeak-ng, resampled to the baker's rate and sped up
// (rate > 1 raises the pitch and shortens the word: a cartoon voice).
#pragma once

#include <string>
#include <vector>

namespace bake {

// Safe to call from several threads: espeak-ng has one global engine, so
// calls are serialised.
std::vector<float> speak(const std::string& text, const std::string& voice, int pitch,
                         int wordsPerMinute, double rate, double volume);

}  // namespace bake
