// The oscillators, noise and drums every sound and music recipe is made of.
// All rendering is mono float at one sample rate, deterministic for a seed.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

enum class Wave { Square, Triangle, Sine, Saw, Noise, Kick, Snare, Hat };

struct Envelope {
  double volume = 1.0;
  double attack = 0.002;   // linear rise, seconds
  double release = 0.02;   // linear fall at the end, seconds
  double decay = 0.0;      // exponential fall time constant; 0 = sustain
};

struct Voice {
  Wave wave = Wave::Square;
  double startHz = 440, endHz = 440;  // exponential sweep over the note
  double duty = 0.5;
  double vibratoHz = 0, vibratoSemitones = 0;
  double lowpassHz = 0, highpassHz = 0;  // 0 = off; for noise the sweep moves the low-pass
  uint32_t seed = 1;
  Envelope envelope;
};

// Adds one note of `seconds` at `start` into `out`, growing it as needed; with
// `wrap`, samples past the end of `out` continue at its start (seamless loops).
void addNote(std::vector<float>& out, const Voice& voice, double start, double seconds, bool wrap);

// Frequency of a note name ("A4" = 440, "C#5", "Bb3") or of a plain number.
// Returns a negative number for text that is neither.
double noteHz(const std::string_view& text);

}  // namespace bake
