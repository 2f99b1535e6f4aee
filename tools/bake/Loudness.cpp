/*
 * Measures perceived loudness and scales a sound to a target. Samples pass through two filters
 * into a sliding energy window, whose highest value becomes the level; normaliseLoudness derives
 * one gain from that level and bends the peaks that the gain pushes too high.
 */
#include "tools/bake/Loudness.h"

#include "tools/bake/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

// Second-order filter that remembers its last two inputs and outputs, so samples must arrive in
// order and each signal needs a fresh instance.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two K-weighting stages: a +4 dB shelf above about 1.5 kHz (the head's
// effect) and a high-pass near 38 Hz.
std::vector<double> kWeighted(const std::vector<float>& samples) {
  // `gain` is the square root of the shelf's amplitude gain, hence 4 dB over 40 rather than 20.
  double w = 2 * std::numbers::pi * 1500.0 / kSampleRate, q = std::numbers::sqrt2 / 2, gain = std::pow(10.0, 4.0 / 40);
  double alpha = std::sin(w) / (2 * q), c = std::cos(w), root = 2 * std::sqrt(gain) * alpha;
  double a0 = (gain + 1) - (gain - 1) * c + root;
  Biquad shelf{gain * ((gain + 1) + (gain - 1) * c + root) / a0, -2 * gain * ((gain - 1) + (gain + 1) * c) / a0,
               gain * ((gain + 1) + (gain - 1) * c - root) / a0, 2 * ((gain - 1) - (gain + 1) * c) / a0,
               ((gain + 1) - (gain - 1) * c - root) / a0};
  w = 2 * std::numbers::pi * 38.0 / kSampleRate;
  alpha = std::sin(w) / (2 * 0.5);
  c = std::cos(w);
  a0 = 1 + alpha;
  Biquad highpass{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
  std::vector<double> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) out[i] = highpass(shelf(samples[i]));
  return out;
}

}  // namespace

double loudestWindowLufs(const std::vector<float>& samples) {
  if (samples.empty()) return -200;
  auto k = kWeighted(samples);
  size_t window = std::min(k.size(), static_cast<size_t>(kSampleRate * 0.4));
  double sum = 0, best = 0;
  for (size_t i = 0; i < k.size(); ++i) {
    sum += k[i] * k[i];
    // Dropping the sample that left the window keeps the scan linear in length. Partial windows at
    // the start are not compared.
    if (i >= window) sum -= k[i - window] * k[i - window];
    if (i + 1 >= window) best = std::max(best, sum);
  }
  // Repeated subtraction can leave tiny rounding errors, so the sum is held at zero or above
  // before the logarithm.
  double meanSquare = std::max(best, 0.0) / double(window);
  return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -200;
}

void normaliseLoudness(std::vector<float>& samples, double targetLufs) {
  double level = loudestWindowLufs(samples);
  // Near silence is left alone; lifting it to the target would take an enormous gain.
  if (level <= -120) return;
  double gain = std::pow(10.0, (targetLufs - level) / 20.0);
  // Magnitudes up to 0.75 pass unchanged and larger ones approach 0.75 + 0.23 = 0.98. A magnitude
  // of 1.0 comes out at about 0.93.
  constexpr double knee = 0.75, room = 1.0 - knee - 0.02;
  for (float& s : samples) {
    double x = s * gain, m = std::abs(x);
    if (m > knee) m = knee + room * std::tanh((m - knee) / room);
    s = static_cast<float>(std::copysign(m, x));
  }
}

}  // namespace bake
