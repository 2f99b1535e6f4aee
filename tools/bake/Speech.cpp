/*
 * Turns text into float samples at kSampleRate. speak() picks one of two engines, and both hand
 * back 16-bit samples with a rate of their own. The shared shaping then cuts the quiet start,
 * resamples, adds the announcer effect and applies the volume. Volume has to come last, because
 * the effect scales its peak to a fixed level and would undo an earlier change. eSpeak NG runs in
 * this process behind a mutex, as its callback writes through a shared pointer; Festival runs as a
 * separate program and exchanges temporary files.
 */
#include "tools/bake/Speech.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/Synth.h"

#include <espeak-ng/speak_lib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

extern char** environ;

namespace bake {

namespace {

namespace fs = std::filesystem;

struct RawSpeech {
  std::vector<int16_t> samples;
  int rate = 0;
};

// ---- eSpeak NG --------------------------------------------------------------------

std::mutex engineMutex;
// Where collect() appends. It is set and cleared under engineMutex, and points at a local of
// espeakSpeech only during synthesis.
std::vector<int16_t>* collecting = nullptr;

// The engine calls this with blocks of samples and with a null `wav` at the end; returning 0 tells
// it to carry on.
int collect(short* wav, int count, espeak_EVENT*) {
  if (wav && collecting) collecting->insert(collecting->end(), wav, wav + count);
  return 0;
}

// The static starts the engine once. If the lambda throws, the static stays uninitialised and the
// next call tries again.
int engineRate() {
  static int rate = [] {
    int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (r <= 0) throw BakeError("espeak-ng could not start (is espeak-ng-data installed?)");
    espeak_SetSynthCallback(collect);
    return r;
  }();
  return rate;
}

RawSpeech espeakSpeech(const std::string& text, const std::string& voice, int pitch, int wordsPerMinute) {
  RawSpeech out;
  std::lock_guard lock(engineMutex);
  out.rate = engineRate();
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) throw BakeError("espeak-ng has no voice \"" + voice + "\"");
  // Engine settings outlast a call, so all three are set each time; otherwise one line's speed or
  // pitch would carry over to the next.
  espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
  espeak_SetParameter(espeakPITCH, pitch, 0);
  espeak_SetParameter(espeakRANGE, 70, 0);
  collecting = &out.samples;
  espeak_ERROR err =
      espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  espeak_Synchronize();
  collecting = nullptr;
  if (err != EE_OK) throw BakeError("espeak-ng failed to say \"" + text + "\"");
  return out;
}

// ---- Festival ---------------------------------------------------------------------

uint32_t littleEndian(const std::vector<uint8_t>& b, size_t at, int bytes) {
  // Works down from the highest byte: 44 AC in hex becomes AC44, which is 44100. The caller must
  // have checked that the bytes exist.
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

// 16-bit mono PCM out of a RIFF WAVE file, chunk by chunk.
RawSpeech readWav(const fs::path& file) {
  const std::vector<uint8_t> b = readBytes(file);
  const auto bad = [&](const char* why) { return BakeError(file.string() + ": " + why); };
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    throw bad("not a WAVE file");
  RawSpeech out;
  bool format = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = littleEndian(b, at + 4, 4);
    const size_t body = at + 8;
    if (body + size > b.size()) throw bad("a chunk runs past the end");
    // The fields read here end at byte 16 of the chunk: encoding at 0 (1 is PCM), channels at 2,
    // sample rate at 4, bits per sample at 14.
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
      if (littleEndian(b, body, 2) != 1 || littleEndian(b, body + 2, 2) != 1 || littleEndian(b, body + 14, 2) != 16)
        throw bad("not 16-bit mono PCM");
      out.rate = static_cast<int>(littleEndian(b, body + 4, 4));
      format = true;
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      for (size_t i = body; i + 1 < body + size; i += 2)
        out.samples.push_back(static_cast<int16_t>(littleEndian(b, i, 2)));
    }
    // RIFF pads chunks to an even length, so one of size 5 is followed by a spare byte that must
    // be skipped to land on the next header.
    at = body + size + (size & 1);
  }
  if (!format || out.rate <= 0) throw bad("no format chunk");
  return out;
}

// Runs a program with its arguments (no shell) and waits for it.
bool run(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  // A signal can interrupt the wait before the program ends; retrying on EINTR avoids reporting a
  // failure while it is still running.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

RawSpeech festivalSpeech(const std::string& text) {
  // The process id keeps names apart between processes, and the atomic counter between calls and
  // threads in this one.
  static std::atomic<int> counter{0};
  const fs::path stem = fs::temp_directory_path() /
                        ("quillop-speech-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  const fs::path words = stem.string() + ".txt", wave = stem.string() + ".wav";
  writeText(words, text + "\n");
  const bool spoke = run({"text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", wave.string(), words.string()});
  std::error_code ignored;
  fs::remove(words, ignored);
  if (!spoke || !fs::exists(wave)) {
    fs::remove(wave, ignored);
    throw BakeError("Festival could not say \"" + text + "\" (are festival and festvox-us-slt-hts installed?)");
  }
  RawSpeech out = readWav(wave);
  fs::remove(wave, ignored);
  return out;
}

// ---- shaping ----------------------------------------------------------------------

// Quieter than this (of 32768, -50 dBFS) is a voice's lead-in, not the word.
constexpr int kLeadInSilence = 100;

// If no sample is louder than the threshold, everything is erased and speak() returns an empty
// result.
void dropLeadIn(std::vector<int16_t>& raw) {
  const auto firstHeard = std::find_if(raw.begin(), raw.end(), [](int16_t s) { return std::abs(s) > kLeadInSilence; });
  raw.erase(raw.begin(), firstHeard);
}

// Each output sample reads the source `step` samples further on.
std::vector<float> resampled(const RawSpeech& raw, double rate) {
  // A source at half of kSampleRate with rate 1 gives step 0.5, so every other output lies midway
  // between two samples. A rate of 2 makes speech twice as fast and an octave higher.
  const double step = rate * raw.rate / kSampleRate;
  std::vector<float> out;
  // Stopping one short of the end keeps samples[i + 1] in range.
  for (double pos = 0; pos + 1 < double(raw.samples.size()); pos += step) {
    auto i = static_cast<size_t>(pos);
    double f = pos - double(i);
    double s = raw.samples[i] * (1 - f) + raw.samples[i + 1] * f;
    out.push_back(static_cast<float>(s / 32768.0));
  }
  return out;
}

}  // namespace

void dressAsAnnouncer(std::vector<float>& speech) {
  if (speech.empty()) return;
  // Presence: lift what a one-pole low-pass at about 1.5 kHz leaves out.
  const double smoothing = std::exp(-2 * M_PI * 1500.0 / kSampleRate);
  double low = 0;
  for (float& s : speech) {
    low = smoothing * low + (1 - smoothing) * s;
    s = static_cast<float>(s + 0.6 * (s - low));
  }
  // Two short echoes thicken one voice into a hall announcer's.
  const auto tap = [](double seconds) { return static_cast<size_t>(seconds * kSampleRate); };
  const size_t first = tap(0.018), second = tap(kAnnouncerEchoSeconds);
  // The echoes must read from a copy; reading from `speech` while adding to it would echo the
  // echoes. The resize leaves room for the second tap, so the first must not be the longer one.
  const std::vector<float> dry = speech;
  speech.resize(dry.size() + second, 0.0f);
  for (size_t i = 0; i < dry.size(); ++i) {
    speech[i + first] += 0.35f * dry[i];
    speech[i + second] += 0.2f * dry[i];
  }
  // A little drive: peaks pushed into a soft curve make it sound excited.
  float peak = 0;
  for (float s : speech) peak = std::max(peak, std::abs(s));
  // Silence would otherwise divide by zero below.
  if (peak <= 0) return;
  // Dividing by `norm` puts the peak at exactly 0.9. A sample at half the peak comes out near 0.68
  // instead of 0.45, so quieter parts gain the most.
  const double drive = 1.8, norm = std::tanh(drive);
  for (float& s : speech) s = static_cast<float>(0.9 * std::tanh(drive * s / peak) / norm);
}

std::vector<float> speak(const std::string& text, const std::string& voice, int pitch, int wordsPerMinute,
                         double rate, double volume) {
  // Only the eSpeak NG path takes pitch and wordsPerMinute; for "en" they change nothing, while
  // `rate` applies to both.
  RawSpeech raw = voice == "en" ? festivalSpeech(text) : espeakSpeech(text, voice, pitch, wordsPerMinute);
  dropLeadIn(raw.samples);
  std::vector<float> out = resampled(raw, rate);
  dressAsAnnouncer(out);
  for (float& s : out) s = static_cast<float>(s * volume);
  return out;
}

}  // namespace bake
