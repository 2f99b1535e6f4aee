/*
 * Parses recipe lines into layers and mixes the layers into one buffer of samples. A cursor reads
 * each line from left to right: the first word picks the kind of layer, and the rest are options
 * or, in a note run, notes. Rendering adds every layer into the same buffer and normalises once
 * after the last, so the volumes set the balance between layers while the recipe's loudness sets
 * the level of the whole mix.
 */
#include "tools/bake/SoundRecipe.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Loudness.h"
#include "tools/bake/RecipeLines.h"
#include "tools/bake/Speech.h"

#include <cmath>
#include <map>

namespace bake {

namespace {

const std::map<std::string, Wave> kWaves = {{"square", Wave::Square}, {"triangle", Wave::Triangle},
                                            {"sine", Wave::Sine},     {"saw", Wave::Saw}};

// Holds references, so the line and `where` must outlive the reader.
struct LineReader {
  const RecipeLine& line;
  const std::string& where;
  // Starts past the head word, which parseSoundRecipe reads directly.
  size_t at = 1;

  [[noreturn]] void fail(const std::string& why) const {
    throw BakeError(where + ":" + std::to_string(line.number) + ": " + why);
  }
  bool more() const { return at < line.words.size(); }
  const std::string& word() {
    if (!more()) fail("the line ends too early");
    return line.words[at++];
  }
  double number() { return recipeNumber(word(), where, line.number); }
  double hz() {
    const std::string& w = word();
    double f = noteHz(w);
    if (f <= 0) fail("\"" + w + "\" is not a note or a frequency");
    return f;
  }
};

void readOption(LineReader& r, const std::string& key, SoundLayer& layer) {
  Voice& v = layer.voice;
  if (key == "at") layer.at = r.number();
  else if (key == "dur" || key == "len") layer.seconds = r.number();
  else if (key == "step") layer.step = r.number();
  else if (key == "vol") v.envelope.volume = r.number();
  else if (key == "attack") v.envelope.attack = r.number();
  else if (key == "release") v.envelope.release = r.number();
  else if (key == "decay") v.envelope.decay = r.number();
  else if (key == "duty") v.duty = r.number();
  else if (key == "lowpass") v.lowpassHz = r.number();
  else if (key == "highpass") v.highpassHz = r.number();
  else if (key == "pitch") layer.pitch = static_cast<int>(r.number());
  else if (key == "speed") layer.wordsPerMinute = static_cast<int>(r.number());
  else if (key == "rate") layer.rate = r.number();
  else if (key == "voice") layer.speechVoice = r.word();
  else if (key == "vibrato") {
    v.vibratoHz = r.number();
    v.vibratoSemitones = r.number();
  } else if (key == "freq") {
    // One value holds the pitch steady; "freq 440 -> 880" starts at 440 and ends at 880. The arrow
    // is recognised only as a word of its own.
    v.startHz = v.endHz = r.hz();
    if (r.more() && r.line.words[r.at] == "->") {
      ++r.at;
      v.endHz = r.hz();
    }
  } else {
    r.fail("unknown word \"" + key + "\"");
  }
}

}  // namespace

SoundRecipe parseSoundRecipe(const std::string& text, const std::string& where) {
  SoundRecipe recipe;
  uint32_t seed = 1;
  for (const auto& line : recipeLines(text)) {
    LineReader r{line, where};
    const std::string& head = line.words[0];
    if (head == "loudness") {
      recipe.loudness = r.number();
      continue;
    }
    SoundLayer layer;
    // Seeds count up from 1 in recipe order, so the same text gets the same seeds. Adding a layer
    // shifts the seeds of the layers after it, but a loudness line uses none.
    layer.voice.seed = seed++;
    if (head == "tone" || head == "notes") {
      layer.kind = head == "tone" ? SoundLayer::Kind::Tone : SoundLayer::Kind::Notes;
      auto wave = kWaves.find(r.word());
      if (wave == kWaves.end()) r.fail("the wave must be square, triangle, sine or saw");
      layer.voice.wave = wave->second;
    } else if (head == "noise") {
      layer.kind = SoundLayer::Kind::Noise;
      layer.voice.wave = Wave::Noise;
    } else if (head == "speak") {
      layer.kind = SoundLayer::Kind::Speak;
      layer.text = r.word();
    } else {
      r.fail("a line starts with tone, notes, noise, speak or loudness");
    }
    while (r.more()) {
      const std::string& key = r.word();
      // Option keys are all lowercase, so a capital A to G can't clash with one. An empty quoted
      // word is fine here: key[0] is then the terminating null.
      bool isNoteWord = key == "." || (key[0] >= 'A' && key[0] <= 'G');
      if (layer.kind != SoundLayer::Kind::Notes || !isNoteWord) {
        readOption(r, key, layer);
        continue;
      }
      double hz = key == "." ? 0 : noteHz(key);
      if (hz < 0) r.fail("\"" + key + "\" is not a note");
      layer.notesHz.push_back(hz);
    }
    if (layer.kind == SoundLayer::Kind::Notes && layer.notesHz.empty()) r.fail("no notes");
    recipe.layers.push_back(std::move(layer));
  }
  if (recipe.layers.empty()) throw BakeError(where + ": the recipe makes no sound");
  return recipe;
}

std::vector<float> renderSound(const SoundRecipe& recipe) {
  std::vector<float> out;
  for (const auto& layer : recipe.layers) {
    switch (layer.kind) {
      case SoundLayer::Kind::Tone:
      case SoundLayer::Kind::Noise: addNote(out, layer.voice, layer.at, layer.seconds, false); break;
      case SoundLayer::Kind::Notes:
        for (size_t i = 0; i < layer.notesHz.size(); ++i) {
          // A rest is skipped but keeps its index, so it still takes up a step: with step 0.1, the
          // note after "A4 ." starts 0.2 s after `at`.
          if (layer.notesHz[i] <= 0) continue;
          // The copy keeps the layer's wave, envelope and seed for each note; only the pitch is
          // replaced, which also overrides a freq option.
          Voice v = layer.voice;
          v.startHz = v.endHz = layer.notesHz[i];
          addNote(out, v, layer.at + layer.step * double(i), layer.seconds, false);
        }
        break;
      case SoundLayer::Kind::Speak: {
        // Of the voice settings, speech uses only the volume; attack, duty, filters and the like
        // have no effect on a speak line, and neither does dur.
        auto speech = speak(layer.text, layer.speechVoice, layer.pitch, layer.wordsPerMinute,
                            layer.rate, layer.voice.envelope.volume);
        auto first = static_cast<size_t>(std::lround(layer.at * kSampleRate));
        // Speech may begin beyond the end of the mix so far. Growing with zeros keeps the gap
        // silent and gives the += below samples to add to; a longer mix is not cut.
        if (out.size() < first + speech.size()) out.resize(first + speech.size(), 0.0f);
        for (size_t i = 0; i < speech.size(); ++i) out[first + i] += speech[i];
        break;
      }
    }
  }
  normaliseLoudness(out, recipe.loudness);
  return out;
}

}  // namespace bake
