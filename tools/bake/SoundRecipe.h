// A sound effect recipe (assets/sounds/*.sound): layers of tones, note runs,
// noise and speech, mixed and normalised into one mono effect.
#pragma once

#include "tools/bake/Synth.h"

#include <string>
#include <vector>

namespace bake {

struct SoundLayer {
  enum class Kind { Tone, Notes, Noise, Speak } kind = Kind::Tone;
  Voice voice;
  double at = 0, seconds = 0.1;
  double step = 0.1;                  // notes: onset spacing
  std::vector<double> notesHz;        // notes: 0 = rest
  std::string text, speechVoice = "en";
  int pitch = 50, wordsPerMinute = 175;
  double rate = 1.0;                  // speech: resampling factor
};

struct SoundRecipe {
  std::vector<SoundLayer> layers;
  double loudness = -16;  // target, dB
};

SoundRecipe parseSoundRecipe(const std::string& text, const std::string& where);

// Mixes every layer (speech through espeak-ng) and normalises the result.
std::vector<float> renderSound(const SoundRecipe& recipe);

}  // namespace bake
