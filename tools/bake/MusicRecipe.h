// A looping music recipe (assets/music/*.music): tempo, bar count and one
// pattern of notes or drum hits per voice, rendered as an exact whole number
// of bars whose release tails wrap to the start, so the loop has no seam.
#pragma once

#include "tools/bake/Synth.h"

#include <string>
#include <vector>

namespace bake {

struct MusicVoice {
  std::string name;
  Voice voice;
  std::vector<std::vector<std::string>> bars;  // tokens of each pattern bar
};

struct MusicRecipe {
  double tempo = 120;
  int bars = 8;
  int beats = 4;
  double loudness = -20;
  std::vector<MusicVoice> voices;

  double barSeconds() const { return beats * 60.0 / tempo; }
};

MusicRecipe parseMusicRecipe(const std::string& text, const std::string& where);

std::vector<float> renderMusic(const MusicRecipe& recipe);

}  // namespace bake
