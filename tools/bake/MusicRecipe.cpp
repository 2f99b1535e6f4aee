/*
 * Parses a line-based music recipe and renders it to samples. Setting lines fill the recipe, voice
 * lines declare instruments, and a line headed by a declared voice's name adds pattern bars to it.
 * renderMusic then lays each voice's bars over the length of the loop, mixes the notes into one
 * buffer and brings the result to the recipe's loudness.
 */
#include "tools/bake/MusicRecipe.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Loudness.h"
#include "tools/bake/RecipeLines.h"

#include <cmath>
#include <map>

namespace bake {

namespace {

const std::map<std::string, Wave> kWaves = {
    {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"sine", Wave::Sine},
    {"saw", Wave::Saw},       {"noise", Wave::Noise},       {"kick", Wave::Kick},
    {"snare", Wave::Snare},   {"hat", Wave::Hat}};

bool isDrum(Wave w) { return w == Wave::Kick || w == Wave::Snare || w == Wave::Hat; }

void readVoice(const RecipeLine& line, const std::string& where, MusicRecipe& recipe) {
  // Throws on every call, so the code after a failed check can rely on that check, as the use of
  // `wave` below does.
  auto fail = [&](const std::string& why) {
    throw BakeError(where + ":" + std::to_string(line.number) + ": " + why);
  };
  if (line.words.size() < 3) fail("voice NAME WAVE [vol V] [attack A] [release R] [decay D]");
  MusicVoice v;
  v.name = line.words[1];
  auto wave = kWaves.find(line.words[2]);
  if (wave == kWaves.end()) fail("unknown wave \"" + line.words[2] + "\"");
  v.voice.wave = wave->second;
  // The seed follows the declaration order, 1 for the first voice, so moving a voice line changes
  // it.
  v.voice.seed = static_cast<uint32_t>(recipe.voices.size() + 1);
  // Steps over key and value pairs; a key left without a value ends the loop and is caught by the
  // parity check after it.
  for (size_t i = 3; i + 1 < line.words.size(); i += 2) {
    const auto& key = line.words[i];
    double value = recipeNumber(line.words[i + 1], where, line.number);
    Envelope& e = v.voice.envelope;
    if (key == "vol") e.volume = value;
    else if (key == "attack") e.attack = value;
    else if (key == "release") e.release = value;
    else if (key == "decay") e.decay = value;
    else if (key == "duty") v.voice.duty = value;
    else if (key == "lowpass") v.voice.lowpassHz = value;
    else fail("unknown voice setting \"" + key + "\"");
  }
  if ((line.words.size() - 3) % 2) fail("voice settings come in pairs");
  recipe.voices.push_back(std::move(v));
}

// A bar is stored when its closing mark is met: "lead | C4 - | x . |" adds two bars of two tokens.
// Empty bars are dropped, so stored bars have at least one token, and further lines for the same
// voice append to its bars.
void readPattern(const RecipeLine& line, const std::string& where, MusicVoice& voice) {
  std::vector<std::string> bar;
  bool open = false;
  for (size_t i = 1; i < line.words.size(); ++i) {
    const auto& w = line.words[i];
    if (w == "|") {
      if (open && !bar.empty()) voice.bars.push_back(bar);
      bar.clear();
      open = true;
      continue;
    }
    // A word before the first mark ends the scan with `open` still false, which the check below
    // reports.
    if (!open) break;
    if (w != "-" && w != "." && w != "x" && noteHz(w) <= 0)
      throw BakeError(where + ":" + std::to_string(line.number) + ": \"" + w +
                      "\" is not a note, -, . or x");
    bar.push_back(w);
  }
  // Tokens still held here mean that the last bar was not closed.
  if (!bar.empty() || !open)
    throw BakeError(where + ":" + std::to_string(line.number) + ": bars sit between | marks");
}

}  // namespace

MusicRecipe parseMusicRecipe(const std::string& text, const std::string& where) {
  MusicRecipe recipe;
  for (const auto& line : recipeLines(text)) {
    const auto& head = line.words[0];
    auto value = [&] {
      if (line.words.size() != 2)
        throw BakeError(where + ":" + std::to_string(line.number) + ": " + head + " takes one number");
      return recipeNumber(line.words[1], where, line.number);
    };
    if (head == "tempo") recipe.tempo = value();
    else if (head == "bars") recipe.bars = static_cast<int>(value());
    else if (head == "beats") recipe.beats = static_cast<int>(value());
    else if (head == "loudness") recipe.loudness = value();
    else if (head == "voice") readVoice(line, where, recipe);
    else {
      // A voice has to be declared above its pattern lines. The pointer is used before the vector
      // can grow again.
      MusicVoice* voice = nullptr;
      for (auto& v : recipe.voices)
        if (v.name == head) voice = &v;
      if (!voice)
        throw BakeError(where + ":" + std::to_string(line.number) + ": \"" + head +
                        "\" is neither a setting nor a declared voice");
      readPattern(line, where, *voice);
    }
  }
  // Also covers recipes that leave settings out, since the defaults pass. barSeconds divides by
  // the tempo, so zero must not get through.
  if (recipe.tempo < 30 || recipe.tempo > 300 || recipe.bars < 1 || recipe.beats < 1)
    throw BakeError(where + ": tempo, bars or beats out of range");
  return recipe;
}

std::vector<float> renderMusic(const MusicRecipe& recipe) {
  double bar = recipe.barSeconds();
  // The full length is rounded once, so rounding errors do not add up from bar to bar. At tempo
  // 120 with 4 beats a bar lasts 2 s, and 8 bars make 16 s.
  std::vector<float> out(static_cast<size_t>(std::lround(bar * recipe.bars * kSampleRate)), 0.0f);
  for (const auto& mv : recipe.voices) {
    if (mv.bars.empty()) continue;
    for (int b = 0; b < recipe.bars; ++b) {
      // A voice with fewer bars than the recipe repeats them: with 2 pattern bars, bar 5 counted
      // from zero plays pattern bar 1.
      const auto& tokens = mv.bars[static_cast<size_t>(b) % mv.bars.size()];
      double slot = bar / double(tokens.size());
      for (size_t i = 0; i < tokens.size(); ++i) {
        const auto& t = tokens[i];
        if (t == "-" || t == ".") continue;
        // Dashes lengthen the note before them within the same bar. In a 2 s bar, "C4 - - ." has
        // slots of 0.5 s and holds the note for 1.5 s; a dash opening a bar is silent.
        size_t held = 1;
        while (i + held < tokens.size() && tokens[i + held] == "-") ++held;
        Voice v = mv.voice;
        // Drums, and hits written as x, keep the frequencies already set in the voice.
        if (!isDrum(v.wave) && t != "x") v.startHz = v.endHz = noteHz(t);
        addNote(out, v, b * bar + double(i) * slot, slot * double(held), true);
      }
    }
  }
  normaliseLoudness(out, recipe.loudness);
  return out;
}

}  // namespace bake
