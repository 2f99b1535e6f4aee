#include "tools/bake/Speech.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Synth.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <mutex>

namespace bake {

namespace {

std::mutex engineMutex;
// Quieter than this (of 32768) is the engine's lead-in, not the word.
constexpr int kLeadInSilence = 16;
std::vector<int16_t>* collecting = nullptr;

int collect(short* wav, int count, espeak_EVENT*) {
  if (wav && collecting) collecting->insert(collecting->end(), wav, wav + count);
  return 0;
}

int engineRate() {
  static int rate = [] {
    int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (r <= 0) throw BakeError("espeak-ng could not start (is espeak-ng-data installed?)");
    espeak_SetSynthCallback(collect);
    return r;
  }();
  return rate;
}

}  // namespace

std::vector<float> speak(const std::string& text, const std::string& voice, int pitch,
                         int wordsPerMinute, double rate, double volume) {
  std::vector<int16_t> raw;
  int sourceRate = 0;
  {
    std::lock_guard lock(engineMutex);
    sourceRate = engineRate();
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK)
      throw BakeError("espeak-ng has no voice \"" + voice + "\"");
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, pitch, 0);
    espeak_SetParameter(espeakRANGE, 70, 0);
    collecting = &raw;
    espeak_ERROR err = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                    espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    collecting = nullptr;
    if (err != EE_OK) throw BakeError("espeak-ng failed to say \"" + text + "\"");
  }
  // espeak-ng leads in with silence: the word starts where the line says.
  const auto firstHeard = std::find_if(raw.begin(), raw.end(), [](int16_t s) { return std::abs(s) > kLeadInSilence; });
  raw.erase(raw.begin(), firstHeard);
  // Each output sample reads the source `step` samples further on.
  double step = rate * sourceRate / kSampleRate;
  std::vector<float> out;
  for (double pos = 0; pos + 1 < double(raw.size()); pos += step) {
    auto i = static_cast<size_t>(pos);
    double f = pos - double(i);
    double s = raw[i] * (1 - f) + raw[i + 1] * f;
    out.push_back(static_cast<float>(s / 32768.0 * volume));
  }
  return out;
}

}  // namespace bake
