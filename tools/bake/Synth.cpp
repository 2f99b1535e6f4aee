/*
 * Renders notes by adding samples into a mono buffer, so overlapping notes mix by summing. For
 * each sample addNote works out the swept frequency, reads the waveform at the running phase,
 * filters it and scales it by the envelope. Drum waves go through addDrum, which recasts them as
 * sine, triangle or noise voices and calls addNote again, so the recursion stops after one level.
 * noteHz is separate and turns text into a frequency.
 */
#include "tools/bake/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace bake {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Band-limited step correction: removes most of the aliasing of the naive
// square and saw at the high notes jingles use.
double polyBlep(double t, double dt) {
  // t is the phase in 0..1 and dt the phase step per sample. Only samples within one step of the
  // jump change: the result runs from -1 up to 0 just after it and from 0 up to 1 just before it.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// The gains multiply, so in a note shorter than attack plus release both ramps apply at once. A
// decay of 0.09 brings the gain to about 0.37 after 0.09 s.
double envelopeAt(const Envelope& e, double t, double length) {
  double g = e.volume;
  if (e.attack > 0 && t < e.attack) g *= t / e.attack;
  double left = length - t;
  if (e.release > 0 && left < e.release) g *= std::max(0.0, left / e.release);
  if (e.decay > 0) g *= std::exp(-t / e.decay);
  return g;
}

// The state carries over from sample to sample, so each filter in each note needs its own
// instance.
struct OnePole {
  double state = 0;
  double lowpass(double x, double hz) {
    double a = 1.0 - std::exp(-kTwoPi * hz / kSampleRate);
    state += a * (x - state);
    return state;
  }
};

// Each drum has a fixed length, so the seconds given to addNote do not matter here. Fields not
// overwritten, such as volume and seed, carry over from the voice.
void addDrum(std::vector<float>& out, const Voice& v, double start, bool wrap) {
  Voice part = v;
  if (v.wave == Wave::Kick) {
    part.wave = Wave::Sine;
    part.startHz = 150;
    part.endHz = 42;
    part.envelope.decay = 0.09;
    part.envelope.release = 0.03;
    addNote(out, part, start, 0.22, wrap);
    return;
  }
  part.wave = Wave::Noise;
  if (v.wave == Wave::Snare) {
    part.highpassHz = 1200;
    part.envelope.decay = 0.06;
    addNote(out, part, start, 0.18, wrap);
    // Starts again from v, not part, so the noise layer's high-pass does not thin out the 220 Hz
    // body.
    Voice body = v;
    body.wave = Wave::Triangle;
    body.startHz = 220;
    body.endHz = 160;
    body.envelope.decay = 0.04;
    body.envelope.volume *= 0.6;
    addNote(out, body, start, 0.1, wrap);
    return;
  }
  part.highpassHz = 7000;
  part.envelope.decay = 0.02;
  addNote(out, part, start, 0.07, wrap);
}

}  // namespace

void addNote(std::vector<float>& out, const Voice& v, double start, double seconds, bool wrap) {
  if (v.wave == Wave::Kick || v.wave == Wave::Snare || v.wave == Wave::Hat) {
    addDrum(out, v, start, wrap);
    return;
  }
  auto first = static_cast<long>(std::lround(start * kSampleRate));
  auto count = static_cast<long>(std::lround(seconds * kSampleRate));
  if (count <= 0 || first < 0) return;
  if (!wrap && out.size() < static_cast<size_t>(first + count)) out.resize(first + count, 0.0f);
  // Wrapping never grows the buffer, and an empty one would make the modulo below divide by zero.
  if (out.empty()) return;
  double phase = 0;
  // Xorshift never leaves a state of zero; the added 1 gives seed 0 a state of 1.
  uint32_t noise = v.seed * 2654435761u + 1u;
  OnePole low, high;
  double ratio = v.endHz / v.startHz;
  for (long i = 0; i < count; ++i) {
    double t = double(i) / kSampleRate;
    // Equal times cover equal musical intervals: a sweep from 440 to 880 Hz passes about 622 Hz
    // halfway. startHz must not be zero, since the ratio divides by it.
    double hz = v.startHz * std::pow(ratio, t / seconds);
    if (v.vibratoSemitones > 0)
      hz *= std::pow(2.0, v.vibratoSemitones * std::sin(kTwoPi * v.vibratoHz * t) / 12.0);
    double dt = hz / kSampleRate;
    double s = 0;
    switch (v.wave) {
      case Wave::Square:
        // The rise at phase 0 and the fall at phase `duty` each get a correction. The fmod shifts
        // the phase so that the fall lands on 0: duty 0.25 and phase 0.3 give 0.05.
        s = (phase < v.duty ? 1.0 : -1.0) + polyBlep(phase, dt) -
            polyBlep(std::fmod(phase + 1.0 - v.duty, 1.0), dt);
        break;
      case Wave::Saw: s = 2.0 * phase - 1.0 - polyBlep(phase, dt); break;
      case Wave::Triangle: s = 1.0 - 4.0 * std::abs(phase - 0.5); break;
      case Wave::Sine: s = std::sin(kTwoPi * phase); break;
      default: {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        s = double(noise) / 2147483648.0 - 1.0;
        break;
      }
    }
    // A sweep on noise moves its low-pass: the "whoosh" of falls and risers.
    double cutoff = v.wave == Wave::Noise && v.startHz != v.endHz ? hz : v.lowpassHz;
    if (cutoff > 0) s = low.lowpass(s, cutoff);
    // Taking the low-passed signal away leaves what lies above highpassHz.
    if (v.highpassHz > 0) s -= high.lowpass(s, v.highpassHz);
    phase += dt;
    // Keeps the phase in 0..1, which the waveforms and polyBlep rely on.
    phase -= std::floor(phase);
    size_t at = static_cast<size_t>(first + i);
    if (wrap) at %= out.size();
    out[at] += static_cast<float>(s * envelopeAt(v.envelope, t, seconds));
  }
}

double noteHz(const std::string_view& text) {
  if (text.empty()) return -1;
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  char letter = text[0];
  if (letter >= 'A' && letter <= 'G') {
    int semitone = steps[letter - 'A'];
    size_t i = 1;
    if (i < text.size() && text[i] == '#') ++semitone, ++i;
    else if (i < text.size() && text[i] == 'b') --semitone, ++i;
    if (i >= text.size()) return -1;
    bool negative = text[i] == '-';
    if (negative) ++i;
    if (i + 1 != text.size() || text[i] < '0' || text[i] > '9') return -1;
    int octave = (text[i] - '0') * (negative ? -1 : 1);
    // A4 gives (4 + 1) * 12 + 9 = 69, hence 440 Hz. An accidental may cross the octave: Cb4 gives
    // 59, the same as B3.
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  }
  try {
    size_t used = 0;
    double hz = std::stod(std::string(text), &used);
    // The whole text must be used up, so "440x" is refused.
    return used == text.size() && hz > 0 ? hz : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace bake
